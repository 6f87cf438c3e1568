/*
 * Issues captchas and checks their answers. Both handlers issue a new token and read the latest
 * answer right after; the web one sends it as a picture in Base64, the game one as plain text.
 * Answers wait in memory under their token until they are checked or pushed out by newer ones.
 */
#include "sandbox/services/captcha_service.h"

#include "network/common.h"
#include "network/lgi.h"

#include <QBuffer>
#include <QPainter>

namespace sandbox {
namespace {

// Without the characters that look like others.
constexpr QStringView alphabet = u"ACDEFHKMNPRTUVWXY34679";
constexpr int answerLength = 4;
constexpr int kept = 1000;

} // namespace

CaptchaService::CaptchaService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.web.on("captcha", [this](const WebCall& call) {
        const QString token = issue();
        call.replyRecord(Captcha{.token = token, .data = draw(latestAnswer()).toBase64()});
    });
    sandbox.game.on<EmptyRequest>("lgi", 6, [this](const Call& call, const EmptyRequest&) {
        const QString token = issue();
        call.reply(Captcha{.captcha = latestAnswer(), .token = token});
    });
}

// Taking the answer out lets a token be tried once, right or wrong. An unknown or used token gives
// an empty answer, which never passes, and small letters are accepted.
bool CaptchaService::check(const QString& token, const QString& answer)
{
    const QString expected = m_answers.take(token);
    return !expected.isEmpty() && expected == answer.toUpper();
}

QString CaptchaService::issue()
{
    QString answer;
    while (answer.size() < answerLength)
        answer += alphabet[sandbox.random.between(0, int(alphabet.size()) - 1)];
    const QString token = QString::number(++m_issued);
    m_answers.insert(token, answer);
    // Keeps the newest thousand: issuing token 1001 drops token 1, and removing one already used
    // does nothing.
    m_answers.remove(QString::number(m_issued - kept));
    return token;
}

QByteArray CaptchaService::draw(const QString& text)
{
    constexpr int cell = 70;
    constexpr int height = 112;
    constexpr int strokes = 7;
    Random& random = sandbox.random;
    const auto ink = [&] { return QColor::fromHsv(random.between(0, 359), 210, 130); };

    // One cell more than there are letters: 350 pixels wide, with the letters centred at 70, 140,
    // 210 and 280.
    QImage image((answerLength + 1) * cell, height, QImage::Format_RGB32);
    image.fill(QColor("#f4ecd8"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < strokes; ++i) {
        painter.setPen(QPen(ink().lighter(170), 2));
        const int left = random.between(0, height);
        painter.drawLine(0, left, image.width(), random.between(0, height));
    }
    QFont font("Noto Sans", -1, QFont::Bold);
    font.setPixelSize(cell);
    painter.setFont(font);
    for (int i = 0; i < text.size(); ++i) {
        // Without the reset, each letter's shift and turn would add to those of the letters before
        // it.
        painter.resetTransform();
        painter.translate((i + 1) * cell, height / 2 + random.between(-8, 8));
        painter.rotate(random.between(-20, 20));
        painter.setPen(ink());
        // The box is centred on the origin, so the letter turns about its own middle.
        painter.drawText(QRect(-cell, -cell, 2 * cell, 2 * cell), Qt::AlignCenter, text.mid(i, 1));
    }
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace sandbox

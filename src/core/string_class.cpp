/*
 * Formats money and time as text and converts between plain, JSON-escaped and HTML-escaped
 * strings. Both money formats share one digit grouper, which the short one falls back on for
 * negative amounts and those below a thousand.
 */
#include "core/string_class.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cmath>
#include <iterator>

namespace StringClass {
namespace {

QString groupDigits(Money money, QChar separator)
{
    // Written from the last digit back into a buffer that holds the longest, and made into a text once: a counting
    // figure is formatted at every frame.
    char16_t buffer[27]; // 19 digits, 6 separators and a sign
    char16_t* at = std::end(buffer);
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart; -5 gives
    // 5.
    quint64 left = money < 0 ? 0 - quint64(money) : quint64(money);
    // The first digit is written even when nothing is left, so zero gives 0. A separator goes in
    // before the fourth and seventh digits from the right: 1234567 becomes 1.234.567.
    for (int digits = 0; digits == 0 || left != 0; ++digits) {
        if (digits > 0 && digits % 3 == 0)
            *--at = separator.unicode();
        *--at = char16_t(u'0' + left % 10);
        left /= 10;
    }
    if (money < 0)
        *--at = u'-';
    return QString(reinterpret_cast<const QChar*>(at), std::end(buffer) - at);
}

} // namespace

QString FormatFormMoney(Money money)
{
    return groupDigits(money, u'.');
}

QString FormatMoney(Money money)
{
    for (const auto& [unit, letter] : {std::pair{1'000'000'000, u'B'}, {1'000'000, u'M'}, {1'000, u'K'}}) {
        if (money < unit)
            continue;
        const Money hundredth = unit / 100;
        // Rounds half up in whole numbers: 1'235'000 is 123 hundredths of a million with 5'000
        // over, which makes 124 and so 1,24M.
        const Money hundredths = money / hundredth + (money % hundredth * 2 >= hundredth ? 1 : 0);
        QString text = QString::number(hundredths / 100);
        // A trailing zero is dropped but a leading one kept: 50 gives ,5 and 5 gives ,05.
        if (const int decimals = int(hundredths % 100); decimals != 0)
            text += decimals % 10 == 0 ? QString::asprintf(",%d", decimals / 10) : QString::asprintf(",%02d", decimals);
        return text + letter;
    }
    return groupDigits(money, u',');
}

QString ConvertSecondToTime(double currentTime, bool hasHours)
{
    // Rounded to milliseconds before the cut to seconds, so 59.9996 shows as 01:00 while 59.9
    // stays 00:59. The cap keeps the product within 64 bits.
    const qint64 total = currentTime > 0 ? std::llround(std::min(currentTime, 1e15) * 1000) / 1000 : 0;
    const int hours = int(total / 3600 % 24);
    const QString text = QString::asprintf("%02d:%02d", int(total / 60 % 60), int(total % 60));
    return hasHours || hours > 0 ? QString::asprintf("%02d:", hours) + text : text;
}

bool IsIPv4(const QString& host)
{
    static const QRegularExpression pattern(R"(\A[0-9]{1,3}(\.[0-9]{1,3}){3}\z)");
    return pattern.match(host).hasMatch();
}

QString RemoveMultiSpace(const QString& input)
{
    return input.isEmpty() ? u""_qs : input.simplified();
}

QString RemoveSpace(const QString& input)
{
    // Tabs and line breaks have become plain spaces by now, so removing that one character is
    // enough.
    return RemoveMultiSpace(input).remove(u' ');
}

QString ConvertNullableObject(const QVariant& input)
{
    return input.isNull() ? u""_qs : input.toString();
}

int ConvertNullableObjectToInt(const QVariant& input)
{
    return input.toString().toInt();
}

qint64 ConvertNullableObjectToLong(const QVariant& input)
{
    return input.toString().toLongLong();
}

float ConvertNullableObjectToFloat(const QVariant& input)
{
    return input.toString().toFloat();
}

QString ConvertJsonToUnicode(const QString& jsonString)
{
    static const QRegularExpression escape(R"(\\u([0-9a-fA-F]{4}))");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(jsonString)) {
        // Each escape yields one UTF-16 unit, so two in a row that form a surrogate pair join into
        // one character.
        text += jsonString.mid(copied, match.capturedStart() - copied) + QChar(match.captured(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return text + jsonString.mid(copied);
}

QString ConvertUniCodeToJson(const QString& unicodeString)
{
    QString text;
    for (const QChar character : unicodeString)
        text += character.unicode() < 128 ? QString(character) : QString::asprintf("\\u%04x", character.unicode());
    return text;
}

QString HtmlEncode(const QString& text)
{
    QString encoded = text.isNull() ? QString() : u""_qs;
    // Escaping the markup first keeps the ampersands of the numeric references from being escaped
    // again: é becomes &#233;.
    for (const QChar character : text.toHtmlEscaped())
        encoded += character.unicode() < 160 ? QString(character) : QString::asprintf("&#%d;", character.unicode());
    return encoded;
}

QString HtmlDecode(QString text)
{
    // The ampersand comes last, so that &amp;lt; ends as &lt; and is not decoded twice.
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace StringClass

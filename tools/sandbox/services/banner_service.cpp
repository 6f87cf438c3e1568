/*
 * Serves the banner list and the picture of each banner. The list handler copies each event and
 * fills in the address of its picture, and the picture handler takes the index back out of that
 * address and paints the banner on request. Both read the same list at the time of the call, so a
 * changed banner shows at the next request, without a cache to clear.
 */
#include "sandbox/services/banner_service.h"

#include "core/string_class.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace sandbox {

struct LobbyBannerPage {
    QList<EventEntity> rows;
};
BOOST_DESCRIBE_STRUCT(LobbyBannerPage, (), (rows))

BannerService::BannerService(Sandbox& sandbox) : Service(sandbox)
{
    // A picture is addressed by its place in this list, not by its event_id: the event with id 14
    // is fourth and has "banners/3.png".
    banners = {{{.event_id = 1, .item = {"Tài Xỉu", "Longest streak", "Every day"}}, "🎲", QColor("#b8202e")},
               {{.event_id = 2, .item = {"Tài Xỉu", "Jackpot night", "From 20:00"}}, "💰", QColor("#7a3fd1")},
               {{.event_id = 3, .item = {"All games", "Weekly ranking", "Monday to Sunday"}}, "🏆", QColor("#1f8f9a")},
               {{.event_id = 14, .item = {"Bắn Cá", "Fish weekend", "Saturday and Sunday"}}, "🦈", QColor("#1c6fb8")},
               {{.event_id = 15, .item = {"Bầu Cua", "Crab nights", "From 21:00"}}, "🦀", QColor("#c4571f")}};

    sandbox.web.on(path, [this](const WebCall& call) {
        // The lobby asks with no query; the events popup with the player's token, which must fit a player.
        if (call.query.hasQueryItem("token") && !isKnownToken(call.parameter("token")))
            return call.reply("Bad token", 403);
        LobbyBannerPage page;
        for (int i = 0; i < banners.size(); ++i) {
            EventEntity row = banners[i].event;
            row.imageUrl = this->sandbox.web.url("banners/" + QString::number(i) + ".png");
            row.item.thumb = row.imageUrl;
            row.item.images = row.imageUrl; // its rules
            page.rows.append(row);
        }
        call.replyRecord(page);
    });
    sandbox.web.on("banners/*", [this](const WebCall& call) {
        // "banners/3.png" is cut to "3.png", then to "3". A name that does not start with a number
        // before the dot reads as 0.
        const int index = call.path.section('/', 1).section('.', 0, 0).toInt();
        if (index < 0 || index >= banners.size())
            return call.reply("No such banner", 404);
        call.reply(draw(banners[index]));
    });
}

// Tokens are not looked up but worked out again: the prefix and user id of one account after
// another are hashed until one matches.
bool BannerService::isKnownToken(const QString& token)
{
    return std::ranges::any_of(sandbox.accounts.all(), [&](const Account& account) {
        return StringClass::md5Hex(Sandbox::tokenPrefix + account.user.userId) == token;
    });
}

QByteArray BannerService::draw(const Banner& banner)
{
    constexpr int width = 800;
    constexpr int height = 600;
    // The alpha channel keeps the corners outside the rounded rectangle transparent.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient backdrop(0, 0, width, height);
    backdrop.setColorAt(0, banner.color.lighter(125));
    backdrop.setColorAt(1, banner.color.darker(260));
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdrop);
    painter.drawRoundedRect(image.rect(), 36, 36);
    painter.setBrush(QColor(255, 255, 255, 28));
    // The disc's centre is (600, 170). The emoji's box below runs from x 380 to 820 and from y 0
    // to 340, so it has the same centre; move them together.
    painter.drawEllipse(QPoint(width - 200, 170), 190, 190);

    QFont emoji("Noto Color Emoji");
    emoji.setPixelSize(220);
    painter.setFont(emoji);
    painter.setPen(Qt::white);
    painter.drawText(QRect(width - 420, 0, 440, 340), Qt::AlignCenter, banner.emoji);

    // The lobby shows the picture at under half its size, so its small lines are drawn at 50 pixels, to be read at 20
    // or more.
    QFont heading("Noto Sans", -1, QFont::Bold);
    heading.setPixelSize(50);
    painter.setFont(heading);
    painter.setPen(QColor("#ffe08a"));
    // The three text boxes share a margin of 56 on both sides and follow each other down: 282 to
    // 346, 346 to 456 and 462 to 532, within the height of 600.
    painter.drawText(QRect(56, 282, width - 112, 64), Qt::AlignLeft | Qt::AlignVCenter, banner.event.item.title);
    heading.setPixelSize(84);
    painter.setFont(heading);
    painter.setPen(QColor("#fff7e6"));
    painter.drawText(QRect(56, 346, width - 112, 110), Qt::AlignLeft | Qt::AlignVCenter, banner.event.item.sub_title);
    QFont small("Noto Sans");
    small.setPixelSize(50);
    painter.setFont(small);
    painter.setPen(QColor("#e4dcf5"));
    painter.drawText(QRect(56, 462, width - 112, 70), Qt::AlignLeft | Qt::AlignVCenter, banner.event.item.time);
    painter.end();

    QBuffer png;
    // The format must be named, as a buffer has no file name to tell it from.
    image.save(&png, "PNG");
    return png.data();
}

} // namespace sandbox

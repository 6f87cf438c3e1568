/*
 * Makes avatars as 256 by 256 images that are transparent outside the disc. named() looks a name
 * up in the bundled list, draws it at its first use and remembers the art name that the provider
 * gave for it. rounded() cuts a foreign picture to the same disc. Both rely on discOf(), which
 * paints the disc with a gradient or with the picture itself as the brush.
 */
#include "ui/pictures/avatar_art.h"

#include "core/json.h"
#include "engine/art_provider.h"
#include "engine/singleton.h"
#include "platform/data_folder.h"

#include <QPainter>

namespace {

constexpr QRect disc(0, 0, 256, 256);
// Leaves the emoji a centred square of 256 - 2 * 44 = 168.
constexpr int faceMargin = 44;

struct AvatarLook {
    QString emoji;
    QString colour;
};
BOOST_DESCRIBE_STRUCT(AvatarLook, (), (emoji, colour))

struct BuiltInAvatars : Singleton<BuiltInAvatars> {
    using Looks = QMap<QString, AvatarLook>;
    // A list that does not parse leaves the map empty, and named() then answers avatar_default for
    // every name.
    Looks looks = json::parse<Looks>(readFile(":/bundles/builtin/avatars/avatars.json")).value_or(Looks());
    QHash<QString, QString> drawn;
};

QImage discOf(const QBrush& brush)
{
    QImage image(disc.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(disc);
    return image;
}

QImage draw(const AvatarLook& look)
{
    QLinearGradient shade(disc.topLeft(), disc.bottomLeft());
    shade.setStops({{0, QColor(look.colour).lighter(125)}, {1, QColor(look.colour).darker(150)}});
    QImage image = discOf(shade);
    const QRect face = disc.marginsRemoved(QMargins() + faceMargin);
    QPainter(&image).drawImage(face, ArtProvider::current()->draw("emoji/" + look.emoji, face.size()));
    return image;
}

} // namespace

QString AvatarArt::named(const QString& name)
{
    BuiltInAvatars& avatars = BuiltInAvatars::Instance();
    if (!avatars.looks.contains(name))
        return avatar_default;
    // The lookup inserts an empty string for a name that is new here, and empty means not drawn
    // yet.
    QString& art = avatars.drawn[name];
    if (art.isEmpty())
        art = ArtProvider::current()->hold(draw(avatars.looks[name]));
    return art;
}

QImage AvatarArt::rounded(const QImage& picture)
{
    // A picture of 400 by 300 gives a side of 300, copied from x = 50, y = 0.
    const int side = std::min(picture.width(), picture.height());
    const QImage middle = picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    // Scaled to exactly the size of the disc, because an image brush repeats its picture from the
    // top left corner and a smaller one would show as tiles.
    return discOf(middle.scaled(disc.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

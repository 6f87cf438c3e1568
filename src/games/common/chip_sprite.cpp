/*
 * Gives a chip its value, place and owner, and picks its picture from a fixed set of stakes.
 */
#include "games/common/chip_sprite.h"

namespace {
constexpr Money stakesWithPictures[] = {100, 500, 1'000, 5'000, 10'000, 50'000, 100'000, 500'000};
}

QString ChipSprite::pictureOf(Money value)
{
    const bool has = std::ranges::find(stakesWithPictures, value) != std::end(stakesWithPictures);
    // Index -1 from the end is the last stake, so a value of 2000 gets the picture of 500000.
    return "builtin/stakes/" + QString::number(has ? value : std::end(stakesWithPictures)[-1]);
}

void ChipSprite::setUp(Money chipValue, QQuickItem* chipPlace, const QString& owner)
{
    value = chipValue;
    place = chipPlace;
    ownerId = owner;
    // A reused sprite with the same picture emits no change.
    if (const QString picture = pictureOf(chipValue); picture != m_picture) {
        m_picture = picture;
        emit pictureChanged();
    }
}

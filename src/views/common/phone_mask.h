// How a player's phone number is shown: hidden but for its last three characters.
#pragma once

#include <QString>

namespace PhoneMask {

constexpr int shownCharacters = 3;
constexpr auto hidden = "*******";

// The last three characters; a shorter number hides nothing worth hiding and is shown whole.
inline QString visibleEnd(const QString& phone)
{
    return phone.right(shownCharacters);
}

// "*******123"; empty for a number that it would show whole.
inline QString masked(const QString& phone)
{
    return phone.size() > shownCharacters ? hidden + visibleEnd(phone) : QString();
}

// For Label::setMarkup: the hidden part and {0}, the visible end, in yellow.
inline constexpr auto markup = "<color=#ffff00>*******{0}</color>";

} // namespace PhoneMask

// How each kind of fish looks and swims. Kinds past the list take its last entry, so a room with more kinds than the
// art still plays.
#pragma once

#include <QString>

namespace fish {

// A world unit at the design size; the sea is 17.78 by 10 of them.
constexpr double worldUnit = 72;
constexpr double seaWidth = 1280 / worldUnit;
constexpr double seaHeight = 720 / worldUnit;

struct FishArt {
    QString emoji;
    double size;    // pixels across at the design size
    float runSpeed; // a hundredth of a world unit per 20 ms step
    QString picture = "emoji/" + emoji;
};

const FishArt& artOf(int kind);
// Whether the kind has art of its own; others borrow the last.
bool hasArt(int kind);
inline const QString& pictureOf(int kind)
{
    return artOf(kind).picture;
}

} // namespace fish

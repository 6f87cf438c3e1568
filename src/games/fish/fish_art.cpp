/*
 * Keeps one list of looks in which a fish's kind is its index, so the order of the entries decides
 * which picture and speed each kind gets.
 */
#include "games/fish/fish_art.h"

#include <QList>

namespace fish {

namespace {

const QList<FishArt>& arts()
{
    static const QList<FishArt> list{
        {"🐉", 284, 2.2f},   {"🐟", 73, 4.2f},     {"🐠", 78, 4.0f},     {"🐡", 84, 3.6f},     {"🦐", 81, 3.8f},
        {"🦀", 89, 3.2f}, {"🦑", 100, 3.4f}, {"🐙", 108, 3.0f},    {"🦞", 113, 3.0f}, {"🐢", 124, 2.6f},
        {"🐚", 105, 2.6f},   {"🐬", 151, 3.2f},    {"🦭", 159, 2.8f}, {"🦈", 202, 3.0f}, {"🐋", 230, 2.4f},
        {"🐳", 238, 2.4f},   {"🐊", 256, 2.2f},
    };
    return list;
}

} // namespace

const FishArt& artOf(int kind)
{
    // Kind 17 or above gives entry 16, and a negative kind gives entry 0.
    return arts()[std::clamp<qsizetype>(kind, 0, arts().size() - 1)];
}

bool hasArt(int kind)
{
    return kind >= 0 && kind < arts().size();
}

} // namespace fish

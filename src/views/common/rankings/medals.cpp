/*
 * Turns a row index into a rank cell and sets off the cells of the leading rows. Indexes 0 to 2
 * pick their entry in podium, so count and that table must stay in step.
 */
#include "views/common/rankings/medals.h"

namespace medals {
namespace {

struct Medal {
    const char* picture;
    QColor color;
};

constexpr Medal podium[count] = {
    {"emoji/🥇", {255, 214, 92}},
    {"emoji/🥈", {214, 226, 240}},
    {"emoji/🥉", {240, 160, 104}},
};
constexpr int podiumTextSize = 30;

} // namespace

Cell rankCell(int index, Others others)
{
    if (index < count)
        return {.pictures = {podium[index].picture}};
    // Index 3 reads "4"; the ribbon comes in addition to the number, not in its place.
    Cell cell{.text = QString::number(index + 1), .bold = true};
    if (others == Others::NumberWithRibbon)
        cell.pictures = QStringList{"emoji/🎖️"};
    return cell;
}

Cell honoured(Cell cell, int index)
{
    if (index < count) {
        cell.color = podium[index].color;
        cell.size = podiumTextSize;
        cell.bold = true;
    }
    return cell;
}

} // namespace medals

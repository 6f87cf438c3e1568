// What the line-slot machines pay: their symbols, their twenty lines and their pay table. The game server pays by it,
// and the paytable and trial play are made from it.
#pragma once

#include "network/slo.h"

#include <array>

namespace line_slot {

constexpr int reelCount = 5;
constexpr int rowCount = 3;
constexpr int lineCount = 20;

// The cell of each reel, top row 0, through which each line runs.
constexpr std::array<std::array<int, reelCount>, lineCount> lines{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 0, 2, 0},
}};

// The kinds of symbol, whatever number a machine gives them.
enum class Kind { Wild, Ordinary, Bonus, Scatter, Jackpot };

// One machine family's symbols: 0 is the wild, then the ordinary ones, then bonus, scatter and jackpot.
struct Symbols {
    int ordinary; // how many ordinary symbols, numbered 1 on
    int bonus() const { return ordinary + 1; }
    int scatter() const { return ordinary + 2; }
    int jackpot() const { return ordinary + 3; }
    int count() const { return ordinary + 4; }
    Kind kind(int symbol) const;
};

// "slo" numbers 0 to 10, the others 0 to 13.
Symbols symbolsOf(const QString& code);

// What three, four and five of a symbol pay on a line, as multiples of the line price; index 0 is the wild.
QList<std::array<int, 3>> paysOf(const QString& code);

// Free spins for three, four and five scatters anywhere; three bonus symbols anywhere open a bonus game.
constexpr std::array<int, 3> freeSpinsForScatters{5, 10, 15};
constexpr int symbolsForBonus = 3;

struct Outcome {
    QList<LineResult> lines; // winning lines, in line order
    Money win{};             // what the lines pay
    bool isJackpot{};        // five jackpot symbols on a line that was bet on
    int freeSpins{};
    bool opensBonus{};
};

// Reads reel faces (by reel, then row) for the lines bet on. A face of the wrong shape pays nothing.
Outcome evaluate(const QString& code, const QList<QList<int>>& faces, const QList<int>& betLines, Money linePrice);

} // namespace line_slot

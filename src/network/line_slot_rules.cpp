/*
 * Works out what one spin pays from its reel faces, the lines bet on and the line price. The
 * machine's code picks the symbol numbering and the pay table, which must agree, since evaluate()
 * uses a symbol's number as its row in the table. Scatters and bonus symbols are counted over the
 * whole face, then each line is read from the left. Nothing is kept between calls.
 */
#include "network/line_slot_rules.h"

namespace line_slot {

Kind Symbols::kind(int symbol) const
{
    if (symbol == 0)
        return Kind::Wild;
    if (symbol == bonus())
        return Kind::Bonus;
    if (symbol == scatter())
        return Kind::Scatter;
    if (symbol == jackpot())
        return Kind::Jackpot;
    // Numbers above the jackpot land here too, which is why evaluate() checks a symbol against the
    // table's size.
    return Kind::Ordinary;
}

Symbols symbolsOf(const QString& code)
{
    // Any code but "slo", in whatever case, gets ten ordinary symbols, even an empty one.
    return {code.compare("slo", Qt::CaseInsensitive) == 0 ? 7 : 10};
}

QList<std::array<int, 3>> paysOf(const QString& code)
{
    // One row for the wild and one for each ordinary symbol: 8 rows here, 11 below.
    if (symbolsOf(code).ordinary == 7)
        return {{80, 400, 2000}, {8, 20, 80},   {12, 32, 120},  {16, 40, 160},
                {20, 60, 240},   {32, 80, 320}, {40, 120, 480}, {60, 200, 800}};
    return {{200, 1000, 5000}, {20, 40, 150},  {20, 50, 200},    {30, 60, 250},    {30, 80, 300},   {40, 100, 400},
            {50, 150, 500},    {80, 200, 800}, {100, 300, 1000}, {120, 400, 1500}, {150, 500, 2000}};
}

Outcome evaluate(const QString& code, const QList<QList<int>>& faces, const QList<int>& betLines, Money linePrice)
{
    Outcome outcome;
    // The cell lookups further down rely on this shape.
    if (faces.size() != reelCount ||
        std::ranges::any_of(faces, [](const QList<int>& reel) { return reel.size() != rowCount; }))
        return outcome;
    const Symbols symbols = symbolsOf(code);
    const QList<std::array<int, 3>> pays = paysOf(code);

    int scatters = 0;
    int bonuses = 0;
    for (const QList<int>& reel : faces) {
        for (const int symbol : reel) {
            scatters += symbols.kind(symbol) == Kind::Scatter;
            bonuses += symbols.kind(symbol) == Kind::Bonus;
        }
    }
    // Three scatters give index 0 and 5 spins; seven are capped to five, index 2, and give 15.
    if (scatters >= 3)
        outcome.freeSpins = freeSpinsForScatters[std::min(scatters, 5) - 3];
    outcome.opensBonus = bonuses >= symbolsForBonus;

    // A line id listed twice is paid twice.
    for (const int lineId : betLines) {
        if (lineId < 0 || lineId >= lineCount)
            continue;
        QList<int> items(lines[lineId].begin(), lines[lineId].end());
        QList<int> onLine;
        for (int reel = 0; reel < reelCount; ++reel)
            onLine << faces[reel][items[reel]];
        // Wilds do not complete a jackpot line, and it adds nothing to win.
        if (std::ranges::all_of(onLine, [&](int symbol) { return symbols.kind(symbol) == Kind::Jackpot; })) {
            outcome.isJackpot = true;
            outcome.lines.append({lineId, reelCount, items});
            continue;
        }
        // The first symbol that is not wild names the line; wilds stand in for ordinary symbols only.
        const auto named = std::ranges::find_if(onLine, [](int symbol) { return symbol != 0; });
        const int symbol = named == onLine.end() ? 0 : *named;
        // On "slo", 0 0 0 8 1 is named by the bonus symbol 8 and pays nothing, despite its three
        // wilds.
        if (symbols.kind(symbol) != Kind::Ordinary && symbols.kind(symbol) != Kind::Wild)
            continue;
        int count = 0;
        while (count < reelCount && (onLine[count] == symbol || onLine[count] == 0))
            ++count;
        // A line of wilds that an ordinary symbol ends pays the better of the two readings.
        int wilds = 0;
        while (wilds < reelCount && onLine[wilds] == 0)
            ++wilds;
        // On "slo", 0 0 0 1 5 reads as four of symbol 1, worth 20, but its three wilds are worth
        // 80, so 80 is paid with a count of 3. On a tie the longer reading stays.
        Money pay = count >= 3 && symbol < pays.size() ? pays[symbol][count - 3] * linePrice : 0;
        if (wilds >= 3 && pays[0][wilds - 3] * linePrice > pay) {
            pay = pays[0][wilds - 3] * linePrice;
            count = wilds;
        }
        if (pay > 0) {
            outcome.win += pay;
            outcome.lines.append({lineId, count, items});
        }
    }
    return outcome;
}

} // namespace line_slot

/*
 * Pure calculations with no state of their own: slider places become a player count and an amount,
 * a date becomes the selectable periods, and a history becomes columns and rows of a graph.
 */
#include "games/taixiu/tai_xiu_rules.h"

#include "games/common/dice/dice.h"

#include <limits>

namespace TaiXiuShare {

int count(int countUser, float slider)
{
    // The product is cut, not rounded: 7 players at 0.1 give 0.7, so 0, which the next line raises
    // to 1.
    const int chosen = std::min(countUser, int(float(countUser) * slider));
    return chosen > 0 ? chosen : 1;
}

Money amount(Money jackpot, float slider)
{
    if (jackpot <= 0)
        return 0;
    // A float holds the largest jackpot only rounded up, past what a whole number can take.
    const float share = float(jackpot) * slider;
    const Money whole = share < float(std::numeric_limits<Money>::max()) ? Money(share) : jackpot;
    const Money thousands = whole / step * step;
    // The order matters: the raise to one step comes before the last cap. A jackpot of 600 gives 0
    // thousands, is raised to 1000 and capped at 600; 1234567 at 0.5 gives 617000.
    return std::min(std::max(std::min(thousands, jackpot), step), jackpot);
}

} // namespace TaiXiuShare

namespace TaiXiuStreaks {

QList<Period> periods(const QDate& today)
{
    QList<Period> periods;
    for (int daysBack = 0; daysBack < 3; ++daysBack) {
        const QDate day = today.addDays(-daysBack);
        const QString title = day.toString("dd-MM-yyyy");
        const QString tag = day.toString("yyyyMMdd");
        periods.append({title + " 13h30-23h30", tag + "1"});
        periods.append({title + " 0h30-13h", tag + "0"});
    }
    return periods;
}

} // namespace TaiXiuStreaks

namespace TaiXiuGraphs {

QList<Round> rounds(const QList<TXMHistory>& history)
{
    QList<Round> kept;
    for (const TXMHistory& each : history) {
        if (dice::isThrow(each.result)) {
            const int sum = int(dice::sum(each.result));
            kept.append({each.roundId, each.result, sum, sum >= TXMSide::leastBigSum});
        }
    }
    // Cut before placing, so the oldest round kept starts column 0. The minimum is needed because
    // last() must not be asked for more than the list holds.
    kept = kept.last(std::min<qsizetype>(kept.size(), maxHistory));

    int column = -1;
    int row = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Rows run from 0 to maxRow, so a column holds seven rounds. Eight big ones in a row fill
        // column 0, and the eighth lands at column 1, row 0.
        if (i > 0 && kept[i].isBig == kept[i - 1].isBig && row != maxRow) {
            ++row;
        } else {
            ++column;
            row = 0;
        }
        kept[i].column = column;
        kept[i].row = row;
    }
    return kept;
}

} // namespace TaiXiuGraphs

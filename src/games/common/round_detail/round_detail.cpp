/*
 * Pure helpers over a round's bets, the strip's rounds and players' names; they keep no state.
 */
#include "games/common/round_detail/round_detail.h"

#include <QTextBoundaryFinder>

namespace round_detail {

QList<BetPair> pairs(const RoundDetail& detail)
{
    // The longer side sets the number of lines: 3 bets against 1 give 3 lines, the last two with
    // an empty second side.
    QList<BetPair> lines(std::max(detail.first.size(), detail.second.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < detail.first.size())
            lines[i].first = detail.first[i];
        if (i < detail.second.size())
            lines[i].second = detail.second[i];
    }
    return lines;
}

Money staked(const QList<TXMBetSlot>& bets)
{
    // The start value's type is the type of the sum, hence Money(0) rather than a plain 0.
    return std::accumulate(bets.begin(), bets.end(), Money(0),
                           [](Money sum, const auto& bet) { return sum + bet.bet; });
}

Money refunded(const QList<TXMBetSlot>& bets)
{
    return std::accumulate(bets.begin(), bets.end(), Money(0),
                           [](Money sum, const auto& bet) { return sum + bet.refund; });
}

std::optional<RoundHistory> neighbour(const QList<RoundHistory>& rounds, const QString& roundId, int places)
{
    const auto found = std::ranges::find(rounds, roundId, &RoundHistory::roundId);
    if (found == rounds.end())
        return std::nullopt;
    // With five rounds, one place after index 4 gives 5, which is out of range, so there is no
    // neighbour.
    const qsizetype index = (found - rounds.begin()) + places;
    if (index < 0 || index >= rounds.size())
        return std::nullopt;
    return rounds[index];
}

QString shortName(const QString& name)
{
    constexpr int shownCharacters = 8;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    qsizetype cut = 0;
    while (characters.toNextBoundary() != -1) {
        // The cut is noted at the eighth character but used only if a ninth follows: "Alexander"
        // becomes "Alexande...", while a name of exactly eight stays whole.
        if (++count == shownCharacters)
            cut = characters.position();
        else if (count > shownCharacters)
            return name.left(cut) + "...";
    }
    return name;
}

} // namespace round_detail

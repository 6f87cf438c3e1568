/*
 * Judges sets of cards, chooses the computer's answers and prices a lost game, holding no state of
 * its own. Cards are grouped by rank first, and classify turns a set into a kind, a length and a
 * strongest card. beats needs nothing but those three values, for ordinary plays and for chops
 * alike. The computer's answer comes from listing the candidate plays of its hand and passing each
 * through the same classify and beats that judge the player.
 */
#include "sandbox/services/tien_len_rules.h"

#include "engine/random.h"

#include <algorithm>
#include <array>

namespace sandbox::tienlen {
namespace {

using RankCounts = std::array<QList<int>, twoRank + 1>; // the cards of each rank, weakest first

// The ids must be checked beforehand: 53 would give rank 13, past the end of the array. Each rank
// comes out sorted, so its last card is its strongest.
RankCounts byRank(const QList<int>& cards)
{
    RankCounts ranks;
    for (const int card : cards)
        ranks[rankOf(card)].append(card);
    for (QList<int>& rank : ranks)
        std::ranges::sort(rank);
    return ranks;
}

// Asks for exactly perRank cards in each rank, so a triple inside a run of pairs spoils it.
bool isRun(const RankCounts& ranks, int first, int last, qsizetype perRank)
{
    for (int rank = first; rank <= last; ++rank) {
        if (ranks[rank].size() != perRank)
            return false;
    }
    return true;
}

// How many cards of each kind of run a chop needs, by the cards that it cuts.
bool chops(const Combination& play, const Combination& last)
{
    // Apart from twos, only quads and runs of pairs can be cut. The top card is enough to tell,
    // since classify lets a two into singles, pairs, triples and quads of its own rank but into no
    // run.
    if (rankOf(last.top) != twoRank && last.kind != Kind::Quad && last.kind != Kind::PairRun)
        return false;
    // The length counts cards, not pairs: 6 cards are three pairs, 8 are four.
    const bool threePairs = play.kind == Kind::PairRun && play.length == 6;
    const bool fourPairs = play.kind == Kind::PairRun && play.length >= 8;
    const bool quad = play.kind == Kind::Quad;
    switch (last.kind) {
    case Kind::Single:
        return threePairs || quad || fourPairs;
    case Kind::Pair:
        return quad || fourPairs;
    case Kind::Quad:
        return fourPairs;
    case Kind::PairRun:
        // Runs of pairs of equal length never get here, as beats compares them by their top card.
        return last.length == 6 && (quad || fourPairs);
    default:
        return false;
    }
}

// Every play of a hand, with the weakest cards that make each one, and each possible strongest card.
QList<QList<int>> allPlays(const QList<int>& hand)
{
    const RankCounts ranks = byRank(hand);
    QList<QList<int>> plays;
    for (const QList<int>& rank : ranks) {
        // With cards 1, 2 and 3 of a rank, size 2 gives {1, 2} and {1, 3}. {2, 3} is left out
        // because it is exactly as strong as {1, 3} and spends a better card.
        for (qsizetype size = 1; size <= rank.size(); ++size) {
            // The weakest cards below, then each choice of the strongest.
            for (qsizetype top = size - 1; top < rank.size(); ++top)
                plays.append(rank.mid(0, size - 1) + QList<int>{rank[top]});
        }
    }
    constexpr int shortestRun = 3; // ranks, of single cards or of pairs
    for (const qsizetype perRank : {1, 2}) {
        for (int first = 0; first < twoRank; ++first) {
            QList<int> base;
            // The run grows by one rank at a time and stops at the first rank with too few cards.
            // Twos are never reached.
            for (int last = first; last < twoRank && ranks[last].size() >= perRank; ++last) {
                const QList<int>& rank = ranks[last];
                if (last - first + 1 >= shortestRun) {
                    for (qsizetype top = perRank - 1; top < rank.size(); ++top)
                        plays.append(base + rank.mid(0, perRank - 1) + QList<int>{rank[top]});
                }
                // Added only after the plays that end at this rank, so that lower ranks give their
                // weakest cards and the last rank alone varies its top.
                base += rank.mid(0, perRank);
            }
        }
    }
    return plays;
}

} // namespace

Combination classify(const QList<int>& cards)
{
    // Must come before byRank, which uses the ids as they are to find an array index.
    if (cards.isEmpty() || std::ranges::any_of(cards, [](int card) { return card < 1 || card > cardCount; }))
        return {};
    QList<int> sorted = cards;
    std::ranges::sort(sorted);
    // Sorting puts equal ids side by side, so one card sent twice cannot pass for a pair.
    if (std::ranges::adjacent_find(sorted) != sorted.end())
        return {};
    const int length = int(sorted.size());
    const int top = sorted.last();
    const int low = rankOf(sorted.first());
    const int high = rankOf(top);
    const RankCounts ranks = byRank(sorted);
    if (low == high) {
        // Indexed by the number of cards. Distinct cards of one rank are at most four, so the
        // index stays within the array.
        constexpr std::array kinds{Kind::None, Kind::Single, Kind::Pair, Kind::Triple, Kind::Quad};
        return {kinds[length], length, top};
    }
    if (high == twoRank)
        return {}; // a two ends no run
    // Cards 1, 5 and 9 have ranks 0, 1 and 2: 2 - 0 + 1 = 3 cards, a straight.
    if (length >= 3 && high - low + 1 == length && isRun(ranks, low, high, 1))
        return {Kind::Straight, length, top};
    // Cards 1, 2, 5, 6, 9 and 10 span three ranks, half of their six cards, with two in each.
    if (length >= 6 && length % 2 == 0 && high - low + 1 == length / 2 && isRun(ranks, low, high, 2))
        return {Kind::PairRun, length, top};
    return {};
}

bool beats(const Combination& play, const Combination& last)
{
    if (!play.isPlay())
        return false;
    if (!last.isPlay())
        return true;
    // Only the strongest card counts: the pair {1, 4} beats {2, 3} because 4 > 3. Straights of
    // different lengths fall through to chops, which refuses them.
    if (play.kind == last.kind && play.length == last.length)
        return play.top > last.top;
    return chops(play, last);
}

// The tests run in a fixed order and the first that fits is returned, so a hand with four twos is
// reported as that even if it also holds six pairs.
int instantWin(const QList<int>& hand)
{
    const RankCounts ranks = byRank(hand);
    if (ranks[twoRank].size() == 4)
        return InstantWin::FourTwos;
    // The last rank, the twos, is left out of the test.
    if (std::ranges::all_of(ranks.begin(), ranks.end() - 1, [](const QList<int>& rank) { return !rank.isEmpty(); }))
        return InstantWin::Dragon;
    int pairs = 0;
    // Four of a rank count as two pairs and three as one.
    for (const QList<int>& rank : ranks)
        pairs += int(rank.size() / 2);
    if (pairs >= 6)
        return InstantWin::SixPairs;
    // The last window starts at rank 7 and ends at 11, the aces, so twos are never part of it.
    for (int first = 0; first + 4 < twoRank; ++first) {
        if (std::all_of(ranks.begin() + first, ranks.begin() + first + 5,
                        [](const QList<int>& rank) { return rank.size() >= 2; }))
            return InstantWin::FivePairsInARow;
    }
    return 0;
}

QList<int> weakestAnswer(const QList<int>& hand, const Combination& last)
{
    if (hand.isEmpty())
        return {};
    // Opening a round always gives a single card, even when the hand holds longer plays.
    if (!last.isPlay())
        return {*std::ranges::min_element(hand)};
    QList<int> best;
    Combination bestCombination;
    for (const QList<int>& play : allPlays(hand)) {
        const Combination combination = classify(play);
        if (!beats(combination, last))
            continue;
        // A chop is kept for when nothing else will do.
        const bool isChop = combination.kind != last.kind;
        const bool bestIsChop = bestCombination.isPlay() && bestCombination.kind != last.kind;
        // A play of the same kind replaces a chop whatever their cards; between two of the same
        // sort the lower top card wins. Against the two with id 49, a hand with card 50 and a quad
        // answers with 50 and keeps the quad.
        if (!bestCombination.isPlay() || (bestIsChop && !isChop) ||
            (isChop == bestIsChop && combination.top < bestCombination.top)) {
            best = play;
            bestCombination = combination;
        }
    }
    return best;
}

// Five cards left cost 5 stakes and a hand never played from costs 26. The two reasons for the
// double price do not add up, so 26 is the most a game can cost.
int stakesOwed(int cardsLeft, bool playedNothing, bool instant)
{
    return playedNothing || instant ? 2 * handSize : std::clamp(cardsLeft, 0, handSize);
}

QList<int> shuffledDeck(Random& random)
{
    QList<int> deck;
    for (int card = 1; card <= cardCount; ++card)
        deck.append(card);
    // Walks down from the end, so each swap settles one position and the later ones leave it
    // alone.
    for (qsizetype index = deck.size() - 1; index > 0; --index)
        deck.swapItemsAt(index, random.between(0, int(index)));
    return deck;
}

} // namespace sandbox::tienlen

/*
 * Checks the card rules of the sandbox's Tien Len table: naming a set of cards, deciding whether
 * it beats the last play, hands that win at once, the computer's answer and what a loser owes.
 * `classify` comes first in the chain, as `beats` and `weakestAnswer` work on the combination it
 * returns. An empty combination stands for a table with no play to beat.
 */
#include "engine/random.h"
#include "sandbox/services/tien_len_rules.h"
#include "support/printers.h"

namespace {

using namespace sandbox::tienlen;

// Rank 0 is the three, 11 the ace and 12 the two; suit 0 is spades and 3 hearts.
constexpr int card(int rank, int suit)
{
    return cardOf(rank, suit);
}

TEST(TienLenRules, NamesEachSetOfCardsThatIsAPlay)
{
    // Cards are numbered from 1 to 52, so 0 and 53 are the nearest numbers that are no card. A set
    // with an invalid or repeated card is no play at all.
    const struct {
        QList<int> cards;
        Kind kind;
    } cases[] = {
        {{card(5, 2)}, Kind::Single},
        {{card(5, 0), card(5, 3)}, Kind::Pair},
        {{card(12, 0), card(12, 1), card(12, 2)}, Kind::Triple},
        {{card(3, 0), card(3, 1), card(3, 2), card(3, 3)}, Kind::Quad},
        {{card(9, 1), card(10, 0), card(11, 3)}, Kind::Straight},           // ten, jack... up to the ace
        {{card(2, 0), card(0, 3), card(1, 1), card(3, 2)}, Kind::Straight}, // in any order
        {{card(4, 0), card(4, 1), card(5, 0), card(5, 2), card(6, 1), card(6, 3)}, Kind::PairRun},
        {{card(10, 0), card(11, 0), card(12, 0)}, Kind::None}, // a two ends no run
        {{card(0, 0), card(1, 0)}, Kind::None},
        {{card(0, 0), card(1, 0), card(3, 0)}, Kind::None},
        {{card(4, 0), card(4, 1), card(5, 0), card(5, 2)}, Kind::None}, // two pairs are not a run
        {{card(4, 0), card(4, 0)}, Kind::None},                         // one card twice
        {{0}, Kind::None},
        {{53}, Kind::None},
        {{}, Kind::None},
    };
    for (const auto& [cards, kind] : cases) {
        SCOPED_TRACE(testing::PrintToString(cards));
        EXPECT_EQ(classify(cards).kind, kind);
    }
    // The top card is the one that comparisons use, here the ace of hearts.
    EXPECT_EQ(classify({card(9, 1), card(10, 0), card(11, 3)}).top, card(11, 3));
}

TEST(TienLenRules, APlayBeatsTheSameKindWithAStrongerTopCardAndChopsCutTwos)
{
    const Combination twoOfHearts = classify({card(12, 3)});
    const Combination pairOfTwos = classify({card(12, 0), card(12, 1)});
    const Combination threePairs = classify({card(0, 0), card(0, 1), card(1, 0), card(1, 1), card(2, 0), card(2, 1)});
    const Combination fourPairs =
        classify({card(0, 0), card(0, 1), card(1, 0), card(1, 1), card(2, 0), card(2, 1), card(3, 0), card(3, 1)});
    const Combination fourFives = classify({card(2, 0), card(2, 1), card(2, 2), card(2, 3)});
    // Outside the chops both plays must have the same kind and length: a run of three never
    // answers a run of four. Three pairs in a row cut a single two but not a pair of them. Four of
    // a kind cuts both and also beats three pairs, and four pairs in a row beat four of a kind but
    // not the other way round.
    const struct {
        Combination play;
        Combination last;
        bool beats;
    } cases[] = {
        {classify({card(5, 1)}), classify({card(5, 0)}), true}, // the suit decides within a rank
        {classify({card(5, 0)}), classify({card(5, 1)}), false},
        {classify({card(6, 0)}), {}, true}, // anything opens a round
        {classify({card(6, 0), card(6, 1)}), classify({card(9, 0)}), false},
        {classify({card(1, 0), card(2, 0), card(3, 0)}), classify({card(0, 3), card(1, 3), card(2, 3)}), true},
        {classify({card(1, 0), card(2, 0), card(3, 0)}), classify({card(0, 3), card(1, 3), card(2, 3), card(3, 3)}),
         false},
        {threePairs, twoOfHearts, true},
        {threePairs, pairOfTwos, false},
        {threePairs, classify({card(11, 3)}), false}, // a chop cuts only twos
        {fourFives, twoOfHearts, true},
        {fourFives, pairOfTwos, true},
        {fourFives, threePairs, true},
        {fourPairs, fourFives, true},
        {fourPairs, pairOfTwos, true},
        {fourFives, fourPairs, false},
    };
    for (const auto& [play, last, expected] : cases)
        EXPECT_EQ(beats(play, last), expected) << int(play.kind) << " over " << int(last.kind);
}

TEST(TienLenRules, SomeDealtHandsWinAtOnce)
{
    // One card of each rank below the two, twelve in all, with the suits taken in turn; a two
    // makes it the full hand of thirteen.
    QList<int> dragon;
    for (int rank = 0; rank < twoRank; ++rank)
        dragon.append(card(rank, rank % 4));
    // A `win` of 0 means no instant win. The last hand has thirteen cards as well, but its second
    // two replaces the three, which breaks the dragon. The six pairs skip ranks so that they do
    // not count as pairs in a row, and some hands are shorter than a dealt one because the rule
    // looks only at the cards it is given.
    const struct {
        QList<int> hand;
        int win;
    } cases[] = {
        {dragon + QList<int>{card(12, 0)}, InstantWin::Dragon},
        {{card(12, 0), card(12, 1), card(12, 2), card(12, 3), card(0, 0)}, InstantWin::FourTwos},
        {{card(0, 0), card(0, 1), card(2, 0), card(2, 1), card(4, 0), card(4, 1), card(6, 0), card(6, 1), card(8, 0),
          card(8, 1), card(10, 0), card(10, 1), card(11, 0)},
         InstantWin::SixPairs},
        {{card(3, 0), card(3, 1), card(4, 0), card(4, 1), card(5, 0), card(5, 1), card(6, 0), card(6, 1), card(7, 0),
          card(7, 1), card(10, 0)},
         InstantWin::FivePairsInARow},
        {dragon.mid(1) + QList<int>{card(12, 0), card(12, 1)}, 0},
    };
    for (const auto& [hand, win] : cases)
        EXPECT_EQ(instantWin(hand), win) << testing::PrintToString(hand);
}

TEST(TienLenRules, TheComputerAnswersWithItsWeakestPlayAndKeepsChopsForTwos)
{
    // Pairs of ranks 0, 1, 2 and 7 and single cards of ranks 9 and 12. The three lowest pairs form
    // the only chop.
    const QList<int> hand{card(0, 0), card(0, 1), card(1, 0), card(1, 1), card(2, 0),
                          card(2, 1), card(7, 2), card(7, 3), card(9, 0), card(12, 1)};
    // Opening a round it plays its lowest card, even though that splits a pair.
    EXPECT_EQ(weakestAnswer(hand, {}), QList<int>{card(0, 0)});
    // Within the same rank the higher suit is enough, so it splits its pair of rank 7 rather than
    // spend a higher card.
    EXPECT_EQ(weakestAnswer(hand, classify({card(7, 0)})), QList<int>{card(7, 2)});
    // Against two sixes the sevens are its weakest pair, and nothing of it beats two aces but no chop cuts them.
    EXPECT_EQ(weakestAnswer(hand, classify({card(6, 0), card(6, 1)})), (QList<int>{card(7, 2), card(7, 3)}));
    // An empty answer is a pass.
    EXPECT_EQ(weakestAnswer(hand, classify({card(11, 0), card(11, 1)})), QList<int>{});
    EXPECT_EQ(weakestAnswer(hand, classify({card(12, 3)})).size(), 6); // three pairs in a row chop the two of hearts
    // The two is the only single card above an ace, so being the weakest answer does not mean
    // being a cheap one.
    EXPECT_EQ(weakestAnswer(hand, classify({card(11, 3)})), QList<int>{card(12, 1)});
    // Its strongest run of three ends on the five of clubs, below the five of hearts.
    EXPECT_TRUE(weakestAnswer(hand, classify({card(0, 3), card(1, 3), card(2, 3)})).isEmpty());
}

TEST(TienLenRules, ALoserPaysForEachCardLeftAndTwiceAHandForPlayingNothing)
{
    // Thirteen cards with either flag set cost 26 stakes instead of 13, and a negative count owes
    // nothing.
    EXPECT_EQ(stakesOwed(5, false, false), 5);
    EXPECT_EQ(stakesOwed(13, true, false), 26);
    EXPECT_EQ(stakesOwed(13, false, true), 26);
    EXPECT_EQ(stakesOwed(-4, false, false), 0);

    Random random(7);
    QList<int> deck = shuffledDeck(random);
    EXPECT_EQ(deck.size(), cardCount);
    // Sorting puts equal cards side by side, so finding no equal neighbours proves that no card
    // was dealt into the deck twice.
    std::ranges::sort(deck);
    EXPECT_EQ(deck.first(), 1);
    EXPECT_EQ(std::ranges::adjacent_find(deck), deck.end());
}

} // namespace

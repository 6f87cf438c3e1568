// The rules of Tien Len at the sandbox's card tables: what a card id stands for, which sets of cards may be played,
// what beats what, and how much a game costs its loser.
#pragma once

#include "core/money.h"

#include <QList>

class Random;

namespace sandbox::tienlen {

// Cards are 1 to 52, four to a rank: the threes first, then up to the kings, the aces and the twos; within a rank
// spades, clubs, diamonds, hearts. A higher id is always the stronger card. 0 is a card seen from the back.
constexpr int cardCount = 52;
constexpr int handSize = 13;
constexpr int twoRank = 12;
constexpr int rankOf(int card)
{
    return (card - 1) / 4;
}
constexpr int cardOf(int rank, int suit)
{
    return rank * 4 + suit + 1;
}

enum class Kind { None, Single, Pair, Triple, Quad, Straight, PairRun };

struct Combination {
    Kind kind = Kind::None;
    int length = 0; // in cards
    int top = 0;    // the strongest card

    bool isPlay() const { return kind != Kind::None; }
    bool operator==(const Combination&) const = default;
};

// Kind::None for cards that are no play, or that repeat a card or are not cards at all.
Combination classify(const QList<int>& cards);
// Whether the play may follow the last one of the round; anything that is a play may open a round.
bool beats(const Combination& play, const Combination& last);

// The ways a hand wins as soon as it is dealt; 0 for none.
namespace InstantWin {
constexpr int FourTwos = 1;
constexpr int Dragon = 2; // one card of each rank from the three to the ace
constexpr int SixPairs = 3;
constexpr int FivePairsInARow = 4;
} // namespace InstantWin
int instantWin(const QList<int>& hand);

// The computer's play: the weakest that beats the last one, or its weakest card when it opens the round. Empty when
// it has nothing that beats the last play.
QList<int> weakestAnswer(const QList<int>& hand, const Combination& last);

// What a loser pays the winner, in stakes: one for each card left, and twice a full hand when the loser played
// nothing or the winner's hand won as it was dealt.
int stakesOwed(int cardsLeft, bool playedNothing, bool instant);

QList<int> shuffledDeck(Random& random);

} // namespace sandbox::tienlen

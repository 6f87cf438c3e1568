// The sandbox's poker rules, which mini poker and super poker share: a deck, and the class of a five-card hand.
#pragma once

#include "engine/random.h"
#include "network/card.h"

#include <QList>
#include <QStringList>

namespace sandbox {

// From the weakest up. A pair counts only from jacks, or aces.
enum class HandClass {
    Nothing,
    JacksOrBetter,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

HandClass classOf(const QList<Card>& hand);
// The positions of the cards that make the class; none for nothing.
QList<int> winningCards(const QList<Card>& hand);

// Fifty-two cards, shuffled from the sandbox's random source.
class Deck {
public:
    explicit Deck(Random& random);
    Card draw() { return m_cards.takeLast(); }
    // Takes the given cards out first, so that a test can fix a deal.
    void remove(const QList<Card>& cards);

private:
    QList<Card> m_cards;
};

// "1_0-13_3": what the histories show.
QString historyText(const QList<Card>& hand);
// The two characters on the wire, such as "d3".
QString wireText(const Card& card);
QStringList wireTexts(const QList<Card>& hand);

} // namespace sandbox

/*
 * Sorts a hand into its class, finds the cards that earn it, and turns cards into text. shapeOf
 * groups the positions by rank and tests for a flush and a straight, countsOf reduces the groups
 * to their sizes, and classOf tries the classes from the strongest down. winningCards starts from
 * classOf and reads the same groups again, so both must agree on which pair counts. Deck stands
 * apart: it is shuffled once, when made, and then dealt from its end.
 */
#include "sandbox/services/poker_hands.h"

#include <algorithm>
#include <map>

namespace sandbox {
namespace {

constexpr int ace = 1;
constexpr int jack = 11;

struct Shape {
    std::map<int, QList<int>> byRank; // positions of each rank
    bool isFlush = false;
    bool isStraight = false;
    // Looks at the ranks alone; classOf asks for the flush as well.
    bool isRoyal = false;
};

Shape shapeOf(const QList<Card>& hand)
{
    Shape shape;
    for (int i = 0; i < hand.size(); ++i)
        shape.byRank[hand[i].CardNumber].append(i);
    shape.isFlush = hand.size() == 5 &&
                    std::ranges::all_of(hand, [&](const Card& card) { return card.CardType == hand.front().CardType; });
    // Five different ranks are needed first, since a pair inside the hand could also give a span
    // of four.
    if (hand.size() == 5 && shape.byRank.size() == 5) {
        QList<int> ranks;
        for (const auto& [rank, positions] : shape.byRank)
            ranks.append(rank == ace ? 14 : rank);
        std::ranges::sort(ranks);
        shape.isRoyal = ranks.front() == 10 && ranks.back() == 14;
        // The ace is 14 here, so A-2-3-4-5 spans 12 and needs a test of its own.
        const bool wheel = ranks == QList<int>{2, 3, 4, 5, 14};
        shape.isStraight = ranks.back() - ranks.front() == 4 || wheel;
    }
    return shape;
}

// The largest group first: 7-7-7-K-K gives {3, 2}.
QList<int> countsOf(const Shape& shape)
{
    QList<int> counts;
    for (const auto& [rank, positions] : shape.byRank)
        counts.append(int(positions.size()));
    std::ranges::sort(counts, std::greater{});
    return counts;
}

} // namespace

HandClass classOf(const QList<Card>& hand)
{
    const Shape shape = shapeOf(hand);
    const QList<int> counts = countsOf(shape);
    if (shape.isStraight && shape.isFlush)
        return shape.isRoyal ? HandClass::RoyalFlush : HandClass::StraightFlush;
    if (counts.value(0) == 4)
        return HandClass::FourOfAKind;
    if (counts.value(0) == 3 && counts.value(1) == 2)
        return HandClass::FullHouse;
    if (shape.isFlush)
        return HandClass::Flush;
    if (shape.isStraight)
        return HandClass::Straight;
    if (counts.value(0) == 3)
        return HandClass::ThreeOfAKind;
    if (counts.value(0) == 2 && counts.value(1) == 2)
        return HandClass::TwoPair;
    // Stronger groups have returned by now, so in a five-card hand at most one pair is left, and a
    // low one earns nothing.
    for (const auto& [rank, positions] : shape.byRank) {
        if (positions.size() == 2 && (rank == ace || rank >= jack))
            return HandClass::JacksOrBetter;
    }
    return HandClass::Nothing;
}

QList<int> winningCards(const QList<Card>& hand)
{
    const HandClass handClass = classOf(hand);
    if (handClass == HandClass::Nothing)
        return {};
    // These classes use the whole hand. Four of a kind ranks among them but leaves a fifth card
    // out.
    if (handClass >= HandClass::Straight && handClass != HandClass::FourOfAKind)
        return {0, 1, 2, 3, 4};
    QList<int> positions;
    for (const auto& [rank, atRank] : shapeOf(hand).byRank) {
        const bool counts =
            atRank.size() >= 2 && (handClass != HandClass::JacksOrBetter || rank == ace || rank >= jack);
        if (counts)
            positions += atRank;
    }
    // The groups come in order of rank, not of position.
    std::ranges::sort(positions);
    return positions;
}

Deck::Deck(Random& random)
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            m_cards.append({rank, suit});
    }
    for (qsizetype i = m_cards.size() - 1; i > 0; --i)
        m_cards.swapItemsAt(i, random.between(0, int(i)));
}

// A card that is no longer in the deck is passed over.
void Deck::remove(const QList<Card>& cards)
{
    for (const Card& card : cards)
        m_cards.removeOne(card);
}

QString historyText(const QList<Card>& hand)
{
    QStringList cards;
    for (const Card& card : hand)
        cards << QString("%1_%2").arg(card.CardNumber).arg(card.CardType);
    return cards.join(u'-');
}

// Hexadecimal keeps the rank to one character: a ten of suit 0 is "a0".
QString wireText(const Card& card)
{
    return QString::number(card.CardNumber, 16) + QString::number(card.CardType);
}

QStringList wireTexts(const QList<Card>& hand)
{
    QStringList texts;
    for (const Card& card : hand)
        texts << wireText(card);
    return texts;
}

} // namespace sandbox

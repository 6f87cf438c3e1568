/*
 * Shows and animates a row of cards through routines kept in m_dealing, which holds the running
 * deal as well as the flips it starts. SetCards, Open and CloseCardAnim each stop that scope
 * first, so a deal cut short does not go on over a newer one.
 */
#include "games/tulinh/tu_linh_hand.h"

void TuLinhHand::SetCards(const QList<Card>& cards)
{
    m_dealing.stopAll();
    for (int i = 0; i < lstCard.size(); ++i)
        lstCard[i]->SetCardImage(cards.value(i));
}

void TuLinhHand::Open(const QList<Card>& cards)
{
    m_dealing.stopAll();
    m_dealing.start(OpenCard(cards));
}

void TuLinhHand::CloseCardAnim(const QList<Card>& cards)
{
    m_dealing.stopAll();
    m_dealing.start(CloseCard(cards));
}

Routine TuLinhHand::OpenCard(QList<Card> cards)
{
    QPointer<TuLinhHand> self = this;
    for (int i = 0; i < lstCard.size() && self; ++i) {
        // The flip is not awaited: the next card starts 0.1 seconds later whether or not this one
        // has finished.
        m_dealing.start(lstCard[i]->flipTo(cards.value(i)));
        co_await seconds(delay);
    }
}

Routine TuLinhHand::CloseCard(QList<Card> cards)
{
    QPointer<TuLinhHand> self = this;
    for (int i = 0; i < lstCard.size() && self; ++i) {
        m_dealing.start(lstCard[i]->flipToBack());
        co_await seconds(delay);
    }
    // With three cards the flips start at 0, 0.1 and 0.2 seconds, and the new cards are laid at
    // 0.3, 0.4 and 0.5.
    for (int i = 0; i < lstCard.size() && self; ++i) {
        lstCard[i]->SetCardImage(cards.value(i));
        co_await seconds(delay);
    }
}

QStringList TuLinhHand::shown() const
{
    QStringList faces;
    for (const CardView* card : lstCard.all())
        faces.append(card->currentCardName() == u"card_back" ? QString("card_0_0") : card->currentCardName());
    return faces;
}

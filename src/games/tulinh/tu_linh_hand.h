// Three cards of a Tu Linh table, the base hand or a gate's: shown at once, turned face up one after another, or
// turned down and dealt anew.
#pragma once

#include "network/card.h"
#include "ui/widgets/card_view.h"

class TuLinhHand : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // The pause between two cards.
    static constexpr double delay = 0.1;

    // Each card view shows its card at once; a view without a card shows the back.
    void SetCards(const QList<Card>& cards);
    // Turns each card over to its face.
    void Open(const QList<Card>& cards);
    // Turns every card face down, then lays the new ones.
    void CloseCardAnim(const QList<Card>& cards);

    // The faces now shown, "card_0_0" for a back.
    QStringList shown() const;

private:
    Routine OpenCard(QList<Card> cards);
    Routine CloseCard(QList<Card> cards);

    Refs<CardView> lstCard{this, "card"};
    RoutineScope m_dealing; // a new deal ends the one before it
};

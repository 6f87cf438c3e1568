// One playing card, shown from the shared card bundle or from a game's own, which names its faces alike. It can flip to
// a new face, and spin a strip of cards before it settles on one.
#pragma once

#include "engine/widgets/picture.h"
#include "network/card.h"
#include "ui/bundles/load_asset_bundle.h"

class CardView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // 0 face on, 1 edge on: the layout narrows the card by it.
    Q_PROPERTY(double turn READ turn NOTIFY turnChanged)
    // How far the strip has run, in card heights; it shows while the card spins.
    Q_PROPERTY(double strip READ strip NOTIFY stripChanged)
    Q_PROPERTY(bool isSpinning READ isSpinning NOTIFY stripChanged)
    // Where the faces come from, and the name of the back there.
    Q_PROPERTY(QString bundle MEMBER m_bundle NOTIFY bundleChanged)
    Q_PROPERTY(QString back MEMBER m_back NOTIFY bundleChanged)
    // Each half of a flip, and how far the face rises while it turns.
    Q_PROPERTY(double flipHalf MEMBER m_flipHalf NOTIFY bundleChanged)
    Q_PROPERTY(double flipLift MEMBER m_flipLift NOTIFY bundleChanged)

public:
    // A card that does not exist shows the back.
    void SetCardImage(const Card& card) { show(spriteOf(card)); }
    void showBack() { show("card_back"); }
    static QString spriteOf(const Card& card);
    // The sprite now shown; empty before the first.
    const QString& currentCardName() const { return m_current; }

    // Turns edge on, changes the face, and turns back. Without a change of face nothing moves.
    Routine flipTo(Card card);
    Routine flipToBack();
    // Lifts the card, runs the strip three times over the seconds, and drops it on the new face.
    Routine spinTo(Card card, double stripSeconds);

    double turn() const { return m_turn; }
    double strip() const { return m_strip; }
    bool isSpinning() const { return m_isSpinning; }

    Ref<Picture> cardSprite{this, "cardSprite"};

signals:
    void turnChanged();
    void stripChanged();
    void bundleChanged();

private:
    void show(const QString& sprite);
    Routine flip(QString sprite);
    void setTurn(double turn);
    void setStrip(double strip);

    QString m_current;
    QString m_bundle = QStringLiteral("card");
    QString m_back = QStringLiteral("card_back");
    double m_flipHalf = 0.1;
    double m_flipLift = 0;
    double m_turn = 0;
    double m_strip = 0;
    bool m_isSpinning = false;
};

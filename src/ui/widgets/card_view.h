// A playing card, face up or face down. The pictures come from the bundle "card".
#pragma once

#include "engine/widgets/picture.h"
#include "network/card.h"
#include "ui/bundles/load_asset_bundle.h"

class CardView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // A card that does not exist shows the back.
    void SetCardImage(const Card& card)
    {
        const bool exists = card.CardNumber >= 1 && card.CardNumber <= 13 && card.CardType >= 0 && card.CardType <= 3;
        exists ? show(QString("card_%1_%2").arg(card.CardNumber).arg(card.CardType)) : showBack();
    }
    void showBack() { show("card_back"); }

    Ref<Picture> cardSprite{this, "cardSprite"};

private:
    void show(const QString& sprite) { LoadAssetBundle::LoadSprite(cardSprite, "card", sprite); }
};

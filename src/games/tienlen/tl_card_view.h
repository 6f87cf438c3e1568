// One card on the table: its face from the atlas, and for an own card the tap that raises it for the next play.
#pragma once

#include "engine/widgets/control.h"
#include "games/tienlen/tl_card_atlas.h"

class TLCardView : public Control {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double DELTA_MOVE_ONSELECT = 20;
    static constexpr double TIME_TWEEN = 0.01;

    // A card that the atlas lacks has no face but keeps its id, so that plays still find it.
    void SetData(int cardId, const TLCardAtlas& atlas);
    int cardId() const { return cacheCardId; }
    void SetCanSelect(bool canSelect) { this->canSelect = canSelect; }
    bool isSelected() const { return selected; }
    void SelectCard();
    void UnselectCard();
    // Places a card that is about to be shown; its lowered place is where it is put.
    void placeAt(QPointF position);
    // A card pushed aside is greyed.
    void setGrey(bool grey);

    // With the card's id, after a tap changed the selection.
    Event<int> onSelected;
    Event<int> onUnselected;

protected:
    void onCreated() override;
    void onActivated() override { rememberRest(); }
    void onDeactivated() override;
    void OnPointerClick(const Pointer&) override;

private:
    void rememberRest();
    void moveTo(double y);

    Ref<Picture> imgCard{this, "cardFace"};
    Ref<> border{this, "cardBorder"};

    bool selected = false;
    int cacheCardId = -1;
    bool canSelect = false;
    double selectedPos = 0;
    double UnselectPos = 0;
};

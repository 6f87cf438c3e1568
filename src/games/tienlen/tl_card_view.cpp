/*
 * Keeps a card's selected flag, border and height in step: a tap flips all three and then reports
 * the id, while placing or hiding the card records its lowered height anew.
 */
#include "games/tienlen/tl_card_view.h"

#include "engine/widgets/picture.h"

void TLCardView::onCreated()
{
    border->setVisible(false);
}

void TLCardView::SetData(int cardId, const TLCardAtlas& atlas)
{
    cacheCardId = cardId;
    atlas.show(imgCard, cardId);
}

void TLCardView::SelectCard()
{
    selected = true;
    border->setVisible(true);
    moveTo(selectedPos);
}

void TLCardView::UnselectCard()
{
    selected = false;
    border->setVisible(false);
    moveTo(UnselectPos);
}

void TLCardView::placeAt(QPointF position)
{
    // A move still running would carry the card away from its new place.
    tween::killAll(this);
    setLocalPosition(this, position);
    selected = false;
    border->setVisible(false);
    rememberRest();
}

void TLCardView::setGrey(bool grey)
{
    imgCard->setGrey(grey);
}

void TLCardView::onDeactivated()
{
    rememberRest();
    canSelect = false;
}

void TLCardView::OnPointerClick(const Pointer&)
{
    if (!canSelect)
        return;
    if (selected)
        UnselectCard();
    else
        SelectCard();
    (selected ? onSelected : onUnselected).fire(cacheCardId);
}

// A raised card at y 120 gives 100 as the lowered height and 120 as the raised one.
void TLCardView::rememberRest()
{
    // A raised card keeps its lowered place.
    const double y = localPosition(this).y() - (selected ? DELTA_MOVE_ONSELECT : 0);
    UnselectPos = y;
    selectedPos = y + DELTA_MOVE_ONSELECT;
}

void TLCardView::moveTo(double y)
{
    tween::moveYTo(this, y, TIME_TWEEN);
}

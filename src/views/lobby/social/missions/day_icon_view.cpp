#include "views/lobby/social/missions/day_icon_view.h"

void DayIconView::onCreated()
{
    UIButton::onCreated();
    onClick.add(this, [this] { clickedCallback(thisIndex); });
}

void DayIconView::Init(bool isActive, bool isSelected, int index, OwnedCallback<int> callback)
{
    clickedCallback = std::move(callback);
    thisIndex = index;
    SetEffect(isSelected);
    SetGrayScale(!isActive);
}

void DayIconView::SetEffect(bool isSelected)
{
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        emit lookChanged();
}

void DayIconView::SetGrayScale(bool isGrey)
{
    if (std::exchange(m_isGrey, isGrey) != isGrey)
        emit lookChanged();
}

void DayIconView::setShown(bool isShown)
{
    setVisible(isShown);
    if (!isShown)
        clickedCallback = {};
}

/*
 * Asks for the offer at each opening, shows its price, reward and time left, and sends the smash
 * on a click. data links the two requests: it is empty until the offer arrives, and the smash does
 * nothing without it. isAutoShow decides whether a lack of money and a closing are tracked.
 */
#include "views/lobby/social/golden_pig/heo_vang_view.h"

#include "core/string_class.h"
#include "core/tracking_events.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void HeoVangView::AwakeView()
{
    btnSmash->onClick.add(this, &HeoVangView::OnBtnDapHeoClicked);
    btnClose->onClick.add(this, &HeoVangView::OnCloseClicked);
    smashLock.guard(requestGetOfferApi);
    gsGift->setGrey(true);
}

void HeoVangView::ShowHeo(bool isAuto)
{
    isAutoShow = isAuto;
    if (!isVisible())
        ShowDialog();
}

void HeoVangView::onActivated()
{
    UIPopUp::onActivated();
    data.reset();
    lbDapBua->setText({});
    lbReward->setText({});
    Timer.DisableTimer();
    Timer->setText({});
    getOfferInfoApi.sendRequest();
}

void HeoVangView::OnHEVGetOfferInfoResponse(const HEV2_Response& response)
{
    data = response;
    // The two greys follow different fields: a price of 0 greys the smash, a reward of 0 the
    // picture.
    setSmashGrey(response.cost <= 0);
    lbDapBua->setText(response.cost > 0 ? StringClass::FormatFormMoney(response.cost) : QString());
    lbReward->setText(response.gift > 0 ? StringClass::FormatFormMoney(response.gift) : QString());
    gsGift->setGrey(response.gift <= 0);
    // The reply counts in thousandths of the timer's unit: 90000 becomes 90.
    Timer.SetTimer(response.time_remain / 1000, {}, {});
}

void HeoVangView::OnBtnDapHeoClicked()
{
    if (!data || data->gift <= 0 || smashLock.isLocked())
        return;
    const std::optional<User>& user = loggedInUser();
    // A balance of exactly the price is enough.
    if (user && user->money() >= data->cost) {
        // A player with enough money leaves here even when the lock isn't granted, so the message
        // about too little money can't follow.
        if (smashLock.acquire())
            requestGetOfferApi.sendRequest();
        return;
    }
    if (isAutoShow)
        TrackingEvents::Instance().Track("HeoAuto_kodutien");
    DialogManager::announce(LanguageManager::LoadKey("NOT_ENOUGH_GEM"));
}

void HeoVangView::OnHEVRequestGetOfferResponse(const HEV1_Response& response)
{
    TrackingEvents::Instance().Track("HeoAuto_thanhcong");
    // The view is hidden from the announcement's callback, not at the reply itself.
    DialogManager::announce(response.message, {this, [this] { HideDialog(); }});
}

// Only tracks the close button; the hiding after a smash doesn't come through here.
void HeoVangView::OnCloseClicked()
{
    if (isAutoShow)
        TrackingEvents::Instance().Track("HeoAuto_tat");
}

void HeoVangView::setSmashGrey(bool isGrey)
{
    if (std::exchange(m_isSmashGrey, isGrey) != isGrey)
        emit lookChanged();
}

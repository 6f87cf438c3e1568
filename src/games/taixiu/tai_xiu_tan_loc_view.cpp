/*
 * Lets the winner set a share with two sliders and sends it. ShowTanLoc loads the jackpot and
 * resets the controls, each slider handler recomputes its current value and text through
 * TaiXiuShare, and the button sends exactly those current values. The button's interactable state
 * doubles as the mark that a request is pending.
 */
#include "games/taixiu/tai_xiu_tan_loc_view.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "games/taixiu/tai_xiu_rules.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void TaiXiuTanLocView::AwakeView()
{
    sliderTanLocCount->onValueChanged.add(this, &TaiXiuTanLocView::OnProgressCountUserValueChange);
    sliderTanLocMoney->onValueChanged.add(this, &TaiXiuTanLocView::OnProgressJPMoneyValueChange);
    btnTanLoc->onClick.add(this, &TaiXiuTanLocView::OnBtnTanLocClicked);
    tanLocApi.handlerError.add(this, [this](const ErrorMessage& error) {
        // A failed request leaves the popup open with its choices, so the winner can send again.
        btnTanLoc->setInteractable(true);
        handleErrorMessage(tanLocApi.code(), tanLocApi.type(), error);
    });
}

void TaiXiuTanLocView::ShowTanLoc(const JPS1_Push& jackpot)
{
    tag = jackpot.tag;
    countUser = jackpot.totalUserCount;
    jpMoney = jackpot.jp;
    btnTanLoc->setInteractable(true);
    sliderTanLocCount->setValue(startingPlace);
    sliderTanLocMoney->setValue(startingPlace);
    // Called directly so that texts and values follow the new jackpot even if a slider already
    // stood at this place. At 0.1, 50 players give 5, and a jackpot of 5000000 gives 500000.
    OnProgressCountUserValueChange(startingPlace);
    OnProgressJPMoneyValueChange(startingPlace);
    ShowDialog();
}

void TaiXiuTanLocView::OnProgressCountUserValueChange(double place)
{
    currentCountUser = TaiXiuShare::count(countUser, float(place));
    TanLocCount->setMarkup(LanguageManager::LoadKey("TXJP_SHARE_COUNT"), currentCountUser);
}

void TaiXiuTanLocView::OnProgressJPMoneyValueChange(double place)
{
    currentJPMoney = TaiXiuShare::amount(jpMoney, float(place));
    TanLocMoney->setMarkup(LanguageManager::LoadKey("TXJP_SHARE_MONEY"), serverConfigs().Gold,
                           StringClass::FormatFormMoney(currentJPMoney));
}

void TaiXiuTanLocView::OnBtnTanLocClicked()
{
    if (!btnTanLoc->isInteractable())
        return;
    btnTanLoc->setInteractable(false);
    tanLocApi.sendRequest(currentJPMoney, currentCountUser, tag);
}

// The button stays disabled here; the next ShowTanLoc enables it.
void TaiXiuTanLocView::JPSTanLocResponse(const JPS11_Response&)
{
    DialogManager::announce(LanguageManager::LoadKey("TXJP_MAIL_TL_SPREAD_SUCCESS"));
    HideDialog();
}

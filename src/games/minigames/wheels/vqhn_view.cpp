/*
 * Runs a wheel that gives one spin for each showing: a tap locks the button and asks the server,
 * the reply turns the wheel, and a message follows. Only an error or a new showing unlocks the
 * button.
 */
#include "games/minigames/wheels/vqhn_view.h"

#include "core/player_session.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void VQHNView::AwakeView()
{
    btnSpin->onClick.add(this, &VQHNView::OnBtnSpinClicked);
}

void VQHNView::onActivated()
{
    // Each showing is a new day's spin.
    m_canSpin = true;
    btnSpin->setInteractable(true);
    UIPopUp::onActivated();
}

void VQHNView::OnBtnSpinClicked()
{
    if (!m_canSpin)
        return;
    m_canSpin = false;
    btnSpin->setInteractable(false);
    spdSpinApi.sendRequest();
}

void VQHNView::SPNBetResponse(const SPD1_Response& reply)
{
    // An index that the wheel lacks turns nothing, but the message still comes.
    if (vqmmBig->has(reply.index))
        vqmmBig->spinTo(reply.index);
    // Started on the session instead of on this view, with the view passed as a QPointer that may
    // turn null.
    PlayerSession::Instance().start(ShowResult(this, reply));
}

void VQHNView::SPNBetErrorResponse(const ErrorMessage& error)
{
    handleErrorMessage(spdSpinApi.code(), spdSpinApi.type(), error);
    m_canSpin = true;
    btnSpin->setInteractable(true);
}

Routine VQHNView::ShowResult(QPointer<VQHNView> view, SPD1_Response reply)
{
    // A fixed wait as long as a spin, so that the message does not give away the prize early.
    co_await seconds(PrizeWheel::spinSeconds);
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = reply.message,
        .okCallback = {&DialogManager::Instance(),
                       [view] {
                           if (view)
                               view->HideDialog();
                       }},
    });
}

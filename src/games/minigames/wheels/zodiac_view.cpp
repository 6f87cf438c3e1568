/*
 * Runs one spin of a wheel from the tap to the closing of the page. The reply turns the wheel,
 * then ShowResult shows the prize, updates the balances, waits and hides the page. Hiding leads to
 * onDeactivated, which hands control back through the stored callback.
 */
#include "games/minigames/wheels/zodiac_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/player_session.h"

namespace {

constexpr double resultHold = 5;
constexpr double beforeClosing = 1;

} // namespace

void ZodiacView::AwakeView()
{
    btnSpin->onClick.add(this, &ZodiacView::OnBtnSpinClicked);
    popUpResult->setVisible(false);
}

void ZodiacView::onActivated()
{
    canSpin = true;
    btnSpin->setInteractable(true);
    UIPopUp::onActivated();
}

void ZodiacView::ShowZodiac(OwnedCallback<> onComplete)
{
    // Stored before the dialog opens, so that it is in place however soon the page closes.
    m_onComplete = std::move(onComplete);
    ShowDialog();
}

void ZodiacView::OnBtnSpinClicked()
{
    if (!canSpin)
        return;
    canSpin = false;
    btnSpin->setInteractable(false);
    zodiacApi.sendRequest();
}

void ZodiacView::ZodiacResponse(const CHD0_Response& reply)
{
    // The result waits for the wheel, and then goes on even if the page is closed.
    const Tween turn = pivot->spinTo(reply.result.index);
    // The reply is copied into the lambda, since the reference ends with this handler while the
    // wheel is still turning.
    const auto showResult = [view = QPointer(this), reply] {
        PlayerSession::Instance().start(ShowResult(view, reply));
    };
    // Without a running turn there is no completion to wait for, so the result is shown at once.
    if (turn.isRunning())
        turn.onComplete(showResult);
    else
        showResult();
}

Routine ZodiacView::ShowResult(QPointer<ZodiacView> view, CHD0_Response reply)
{
    if (view) {
        view->txtResult->setText(reply.GetResult(serverConfigs().Gold, serverConfigs().Silver));
        view->popUpResult->setVisible(true);
    }
    // Outside the test of the view: the player's balances are updated even when the page no longer
    // exists.
    if (std::optional<User>& user = clientConfigs().User; user && reply.user) {
        user->setMoney(reply.user->money);
        user->setMoney_k(reply.user->money_k);
    }
    co_await seconds(resultHold);
    // The view is tested again after each wait, as it may have been destroyed meanwhile.
    if (view)
        view->popUpResult->setVisible(false);
    co_await seconds(beforeClosing);
    if (view)
        view->HideDialog();
}

void ZodiacView::onDeactivated()
{
    // Closed by hand after a failed spin too: the lobby must not wait for it for good.
    const OwnedCallback<> onComplete = std::exchange(m_onComplete, {});
    onComplete();
    UIPopUp::onDeactivated();
}

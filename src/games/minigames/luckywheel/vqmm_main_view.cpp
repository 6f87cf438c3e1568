/*
 * Runs one spin at a time. An enter reply fills room, a click sends the bet and locks the button,
 * and the bet reply turns the wheels and starts the timed ShowResult, which shows the prizes and
 * unlocks the button. m_canSpin and room decide together whether a spin may start, while
 * m_isPresenting keeps an enter reply from unlocking the button during a result.
 */
#include "games/minigames/luckywheel/vqmm_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/win/top_effect.h"
#include "views/common/history/history_boards.h"

namespace {

constexpr double resultHold = 1.5;

} // namespace

void VQMMMainView::AwakeView()
{
    btnSpin->onClick.add(this, &VQMMMainView::OnBtnSpinClicked);
    btnTop->onClick.add(this, [] { TopManager::ShowTopHonor({GameEnum::VQMM}); });
    Screens::bind(btnHistory, ScreenName::gameHistory, HistoryBoards::GameHistory(GameEnum::VQMM));
    txtWinUserMoney->setVisible(false);
    PushHandler::follow(
        txtPot, {GameEnum::VQMM},
        [this](const SLOPot_Response& pot) { txtPot->setText(StringClass::FormatFormMoney(pot.money.value(0))); },
        PotMatch::ByGame);
    // No room has been entered yet, so the window starts with "Free: 0" and a locked spin button
    // until the first enter reply.
    showFreeTurns();
    showSpin();
}

void VQMMMainView::onActivated()
{
    TrackingEvents::Instance().Track("VQMM", true);
    MiniGameSelect::onActivated();
    spnEnterApi.sendRequest();
    if (const std::optional<User>& user = clientConfigs().User)
        showMoney(user->money());
}

void VQMMMainView::CallReconnect()
{
    // The room id is known only after an enter reply; before that a plain enter is sent. Both
    // requests are answered in SPNEnterResponse.
    if (room)
        vqmmReconnectApi.sendRequest(room->roomId);
    else
        spnEnterApi.sendRequest();
}

void VQMMMainView::SPNEnterResponse(const SPN0_Response& reply)
{
    room = reply;
    freeTurn = reply.freeTurn;
    // A spin whose reply was lost in a drop would keep the wheel locked for good.
    if (!m_isPresenting)
        m_canSpin = true;
    showFreeTurns();
    showSpin();
}

void VQMMMainView::OnBtnSpinClicked()
{
    const std::optional<User>& user = clientConfigs().User;
    if (!m_canSpin || !room || !user)
        return;
    // One free turn lets a spin through whatever the balance. At a price of 1000, a player with
    // 400 is refused at 0 free turns and let through at 1.
    if (user->money() < room->bet && freeTurn <= 0) {
        DialogManager::ShowPopupDialog({
            .dialogType = DialogType::OK,
            .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
            .content = formatText(LanguageManager::LoadKey("ANNOUNCEMENT_NOT_ENOUGH_CHARGING"), serverConfigs().Gold),
        });
        return;
    }
    spnBetApi.sendRequest(room->roomId, room->bet);
    // Locks at once, so a second click before the reply sends no second bet.
    m_canSpin = false;
    showSpin();
}

void VQMMMainView::SPNBetResponse(const SPN3_Response& reply)
{
    if (reply.moneyAfterBet) {
        Broadcast::UpdateUserMoney(*reply.moneyAfterBet, MoneyType::Main);
        showMoney(*reply.moneyAfterBet);
    }
    const std::array<PrizeWheel*, 3> wheels{vqmmBig.get(), vqmmSmall.get(), vqmmSmallest.get()};
    // Items belong to the wheels in order, biggest first. The shorter list ends the loop: two
    // items leave the smallest wheel still, and a fourth item turns nothing.
    for (qsizetype i = 0; i < std::min<qsizetype>(reply.items.size(), wheels.size()); ++i)
        wheels[size_t(i)]->spinTo(reply.items[i].index);
    // An earlier presentation must end first, or it would unlock the button in the middle of this
    // one.
    m_result.stop();
    m_isPresenting = true;
    m_result = PlayerSession::Instance().start(ShowResult(this, reply));
}

void VQMMMainView::SPNBetErrorResponse(const ErrorMessage& error)
{
    MiniGameSelect::handleErrorMessage(spnBetApi.code(), spnBetApi.type(), error);
    // No presentation follows a failed bet, so the lock has to be released here.
    m_canSpin = true;
    showSpin();
}

std::pair<QString, QStringList> VQMMMainView::resultText(const QList<VQMMItem>& items)
{
    QString pattern;
    QStringList values;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const SPN::Gift& gift = items[i].gift;
        // The placeholder number is read before the description is appended, so it matches the
        // description's index in values. Two gifts worth 5 and 1 give a green line with +{0} and a
        // yellow line with {1}.
        pattern += QString("<color=#%1>%2{%3}</color>\n")
                       .arg(i == 0 ? "00ff00" : "ffff00", gift.value >= 2 ? "+" : "")
                       .arg(values.size());
        values << gift.description;
    }
    return {pattern.trimmed(), values};
}

// The reply is taken by value because the routine outlives the handler's reference to it. The view
// has to be tested again after each wait.
Routine VQMMMainView::ShowResult(QPointer<VQMMMainView> view, SPN3_Response reply)
{
    co_await seconds(PrizeWheel::spinSeconds);
    if (view) {
        view->freeTurn = reply.freeTurn;
        view->showFreeTurns();
        if (view->isActive()) {
            const auto [pattern, values] = resultText(reply.items);
            // The label is filled after the pop-up is shown with an empty text, so the markup is
            // the last text written to it.
            Label* text = findItem<Label>(view->popUpReceiveMoney, "lbContent");
            view->popUpReceiveMoney->ShowReceiveMoney({}, resultHold);
            if (text)
                text->showMarkup(pattern, values);
        }
    }
    // The record is looked up only now, since it may have changed during the wait. Both amounts
    // are replaced by the server's, not added to.
    if (std::optional<User>& user = clientConfigs().User; user && reply.user) {
        user->setMoney(reply.user->money);
        user->setMoney_k(reply.user->money_k);
        if (view)
            view->showMoney(user->money());
        Broadcast::UpdateUserInfo();
    }
    co_await seconds(resultHold);
    if (reply.payHu > 0)
        TopEffect::ShowPotEffect(reply.payHu);
    if (view) {
        view->m_isPresenting = false;
        view->m_canSpin = true;
        view->showSpin();
    }
}

void VQMMMainView::SPNStepPush(const SPN2_Push& push)
{
    txtWinUserMoney->setVisible(serverConfigs().IsShowWinUserMoney);
    txtWinUserMoney->setText(QString::number(push.winUserMoney));
}

void VQMMMainView::showFreeTurns()
{
    txtFreeSpin->setText("Free: " + QString::number(freeTurn));
}

void VQMMMainView::showMoney(Money amount)
{
    txtUserMoney->setText(StringClass::FormatFormMoney(amount));
}

// Nothing watches m_canSpin or room, so this must be called after a change to either.
void VQMMMainView::showSpin()
{
    btnSpin->setInteractable(m_canSpin && room);
}

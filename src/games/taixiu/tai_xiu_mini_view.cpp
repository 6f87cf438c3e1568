#include "games/taixiu/tai_xiu_mini_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "engine/random.h"
#include "ui/language_manager.h"

namespace {

constexpr int bothSides[] = {TXMSide::Big, TXMSide::Small};
constexpr double bannerTime = 3;
constexpr int flyingBetSpread = 500;

QString placeHolder()
{
    return LanguageManager::LoadKey("TX_BET_PLACE_HOLD", "Input bet");
}

Money balanceIn(int moneyType)
{
    return clientConfigs().User ? clientConfigs().User->balance(moneyType) : 0;
}

} // namespace

void TaiXiuMiniView::AwakeView()
{
    enableFrames();
    for (const int slotId : bothSides)
        side(slotId)->onClicked.add(this, [this, slotId] { ShowBetPanel(slotId); });
    showEntries(placeHolder());

    betPanel->onAmountChanged.add(this, [this](Money amount) {
        if (betSelected)
            side(*betSelected)->showEntry(StringClass::FormatFormMoney(amount));
    });
    betPanel->onAll.add(this, &TaiXiuMiniView::BtnUserBetAllClicked);
    betPanel->onCancel.add(this, &TaiXiuMiniView::BtnUserCancelBetClicked);
    betPanel->onConfirm.add(this, &TaiXiuMiniView::SendUserBet);

    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int type) {
        if (type == moneyType())
            txtBalance->setText(StringClass::FormatFormMoney(amount));
    });
}

void TaiXiuMiniView::onFrame(double)
{
    if (m_areBetsStale)
        showBets();
}

void TaiXiuMiniView::showRoom(const TXMEntity& state, int roomId)
{
    m_state = &state;
    // An amount that was entered in one currency must not be confirmed in the other.
    if (std::exchange(currentRoomId, roomId) != roomId)
        HideBetPannel();
    txtBalance->setProperty("moneyType", moneyType());
    txtBalance->setText(StringClass::FormatFormMoney(balanceIn(moneyType())));
    historyStrip->InitHistory(room().History);
    UpdateUI();
}

void TaiXiuMiniView::ResetUI()
{
    UpdateUI();
    RemoveAllScaleAnim();
}

void TaiXiuMiniView::TXMStepPush(const TXM2_Push& push)
{
    txtRoundId->setText("#" + push.roundId);
    if (push.step.state == TXMState::Bet) {
        plate->ShowStepTitle(placeHolder());
    } else if (push.step.state == TXMState::Balance) {
        plate->hideCountdowns();
        HideBetPannel();
        showEntries(LanguageManager::LoadKey("TX_WAIT", "Waiting"));
        plate->ShowStepTitle(LanguageManager::LoadKey("TX_BALANCING", "Balancing"));
    }
}

void TaiXiuMiniView::UpdateTimeView(int secondsLeft)
{
    const Steps step = room().CurrentStep;
    if (step == Steps::Bet)
        plate->showBettingTime(secondsLeft);
    else if (step == Steps::Idle || step == Steps::Pay)
        plate->showWaitingTime(secondsLeft);
}

void TaiXiuMiniView::StartBet()
{
    plate->showEmpty();
    RemoveAllScaleAnim();
    if (!betSelected)
        showEntries(placeHolder());
}

void TaiXiuMiniView::CanCua(Money tai, Money xiu)
{
    showBets();
    sideBig->showTotalAtOnce(tai);
    sideSmall->showTotalAtOnce(xiu);
}

void TaiXiuMiniView::ShowResultAnimation()
{
    HideBetPannel();
    plate->reveal(room().Result, [this] { ShowResult(); });
}

void TaiXiuMiniView::ShowResultMoney(const QString& text, int roomId)
{
    const bool isMain = m_state->moneyTypeOf(roomId) == MoneyType::Main;
    scrollDialog->ShowReceiveMoney(text + " " + (isMain ? serverConfigs().Gold : serverConfigs().Silver), bannerTime);
}

void TaiXiuMiniView::ShowBetMoney(const TXM3_Response& bet)
{
    BetMoneyItemView* label = lstBetItems.spawn(objSpawnBet);
    setLocalPosition(label, QPointF(Random::Instance().between(-flyingBetSpread, flyingBetSpread - 1), 0));
    label->Init(side(bet.slotId)->totalLabel(), bet.userName, bet.bet, [this, label] { lstBetItems.despawn(label); });
}

void TaiXiuMiniView::UpdateUI()
{
    showJackpotAndStreaks();
    showBets();
    RemoveAllScaleAnim();
    const Steps step = room().CurrentStep;
    if (!room().isSettled() && (step == Steps::Bet || step == Steps::Balance)) {
        plate->showEmpty();
        return;
    }
    HideBetPannel();
    plate->showDice(room().Result);
    if (room().isSettled())
        ShowResult();
    else
        historyStrip->InitHistory(room().History); // in case the next round has cut the reveal short
}

void TaiXiuMiniView::showBets()
{
    m_areBetsStale = false;
    for (const int slotId : bothSides)
        side(slotId)->showBets(room().slot(slotId));
}

void TaiXiuMiniView::showJackpotAndStreaks()
{
    const JackpotEvent& event = m_state->jackpot;
    jackpotPanel->showEvent(event);
    lstWinningStreak->SetStreakValue(event.topWin);
    lstLosingStreak->SetStreakValue(event.topLose);
    TextWinningStreak->setText(QString::number(event.topWin));
    TextLosingStreak->setText(QString::number(event.topLose));
}

void TaiXiuMiniView::ShowResult()
{
    showJackpotAndStreaks();
    historyStrip->InitHistory(room().History);
    if (!room().History.isEmpty())
        side(room().History.last().result)->setWinning(true);
    if (dice::isThrow(room().Result))
        plate->showSum(dice::sum(room().Result));
}

void TaiXiuMiniView::RemoveAllScaleAnim()
{
    for (const int slotId : bothSides)
        side(slotId)->setWinning(false);
}

void TaiXiuMiniView::ShowBetPanel(int slotId)
{
    const Steps step = room().CurrentStep;
    if (step != Steps::Bet && step != Steps::Idle)
        return;
    betSelected = slotId;
    showEntries(placeHolder());
    for (const int each : bothSides)
        side(each)->setSelected(each == slotId);
    betPanel->setAmount(0);
    betPanel->setVisible(true);
}

void TaiXiuMiniView::HideBetPannel()
{
    if (const std::optional<int> slotId = std::exchange(betSelected, std::nullopt)) {
        side(*slotId)->setSelected(false);
        side(*slotId)->showEntry(placeHolder());
    }
    betPanel->setVisible(false);
}

void TaiXiuMiniView::BtnUserBetAllClicked()
{
    if (room().CurrentStep == Steps::Bet)
        betPanel->setAmount(balanceIn(moneyType()));
}

void TaiXiuMiniView::BtnUserCancelBetClicked()
{
    if (betPanel->amount() == 0) {
        HideBetPannel();
    } else if (betSelected && room().CurrentStep == Steps::Bet) {
        betPanel->setAmount(0);
        side(*betSelected)->showEntry(placeHolder());
    }
}

void TaiXiuMiniView::SendUserBet()
{
    const Money amount = betPanel->amount();
    if (!betSelected || room().CurrentStep != Steps::Bet || amount == 0)
        return;
    if (amount >= minimumBet)
        onBetConfirmed.fire(*betSelected, amount);
    HideBetPannel();
}

void TaiXiuMiniView::showEntries(const QString& text)
{
    for (const int slotId : bothSides)
        side(slotId)->showEntry(text);
}

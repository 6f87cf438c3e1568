#include "games/longho/long_ho_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "engine/text_format.h"
#include "games/common/round_detail_request.h"
#include "games/longho/long_ho_rules.h"
#include "games/longho/long_ho_screens.h"
#include "hub/screens.h"
#include "ui/language_manager.h"

namespace {

constexpr int bothSides[] = {LhoSide::Dragon, LhoSide::Tiger};
constexpr double handDelay = 0.3;
constexpr double cardDelay = 0.1;
constexpr double cardTime = 1;
constexpr double rankingFade = 0.3;
constexpr double rankingTime = 3;
constexpr double payoutWait = 5;
constexpr double goldTime = 5;
constexpr double bannerTime = 3;
constexpr double switchTime = 0.3;

bool isPlayer(const QString& userId)
{
    return loggedInUser() && loggedInUser()->userId == userId;
}

QString currencyOf(int moneyType)
{
    return moneyType == MoneyType::Main ? serverConfigs().Gold : serverConfigs().Silver;
}

void announceBalance(int moneyType)
{
    if (const std::optional<User>& user = loggedInUser())
        Broadcast::UpdateUserMoney(user->balance(moneyType), moneyType);
}

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

} // namespace

void LongHoMainView::AwakeView()
{
    sides[0] = {this,         LhoSide::Dragon, longPanel,      userBetLong, totalBetLong, lstLongCardView.all(),
                LongAnimator, cardLightLong,   groupLongResult};
    sides[1] = {this,       LhoSide::Tiger, hoPanel,      userBetHo, totalBetHo, lstHoCardView.all(),
                HoAnimator, cardLightHo,    groupHoResult};
    for (Side& each : sides)
        bindSide(each);
    btnDragon->onClick.add(this, [this] { showBetPanel(side(LhoSide::Dragon)); });
    btnTiger->onClick.add(this, [this] { showBetPanel(side(LhoSide::Tiger)); });

    btnPhinh->setText(serverConfigs().Gold);
    btnXu->setText(serverConfigs().Silver);
    btnPhinh->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Main); });
    btnXu->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Second); });
    btnStorm->onClick.add(this, &LongHoMainView::OnBtnBaoBaoClicked);
    btnHistory->onClick.add(this, [this] { Screens::open(LongHoScreen::history, moneyType); });
    historyParent->onRoundClicked.add(this, [this](const RoundHistory& round) {
        Screens::open(LongHoScreen::roundDetail, RoundDetailRequest{round, moneyType, historyParent.get()});
    });
    btnHistory->setVisible(Screens::has(LongHoScreen::history));

    m_countdown.onTick.add(this, &LongHoMainView::UpdateTimeView);
    PlayerSession::Instance().onEnded.add(this, [this] { m_payWaits.stopAll(); });
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int type) {
        if (type == moneyType)
            txtBalance->setText(money(amount));
    });

    winUserMoney->setVisible(serverConfigs().IsShowWinUserMoney);
    objGoldEffect->setVisible(false);
    resetTable();
    showRoom();
    huApi.sendRequest(MoneyType::Main, "lho");
}

void LongHoMainView::bindSide(Side& each)
{
    BetPad* panel = each.panel;
    panel->setVisible(false);
    panel->onAmountChanged.add(this, [this, &each](Money amount) {
        const Money capped = long_ho::cappedAmount(amount, balance());
        if (capped != amount)
            return each.panel->setAmount(capped);
        showPrepared(each, amount);
    });
    panel->onConfirm.add(this, [this, &each] { OnSubmitBet(each); });
    panel->onCancel.add(this, [this, &each] { OnClearWishBet(each); });
}

void LongHoMainView::showGame()
{
    MiniGameSelect::showGame();
    LogManager::LogNormal("Long Ho shown");
    lhoEnterApi.sendRequest(LhoRoomId::Kim);
    lhoEnterApi.sendRequest(LhoRoomId::KimKhoa);
}

void LongHoMainView::CallReconnect()
{
    lhoReconnectApi.sendRequest(LhoRoomId::Kim);
    lhoReconnectApi.sendRequest(LhoRoomId::KimKhoa);
}

void LongHoMainView::onDeactivated()
{
    m_spins.stopAll();
    m_reveal.stopAll();
    MiniGameSelect::onDeactivated();
}

void LongHoMainView::OnBtnCloseClick()
{
    bool isLeaving = false;
    for (const int roomId : {LhoRoomId::Kim, LhoRoomId::KimKhoa}) {
        if (roomInfo.accepts(roomId)) {
            roomMiniGameOutApi.sendRequest(roomId);
            isLeaving = true;
        }
    }
    if (!isLeaving)
        HideDialog();
}

void LongHoMainView::LeaveResponse(const User& user)
{
    if (std::optional<User>& player = loggedInUser())
        player->UpdateUser(user);
    HideDialog();
}

Money LongHoMainView::balance() const
{
    return loggedInUser() ? loggedInUser()->balance(moneyType) : 0;
}

void LongHoMainView::showBetPanel(Side& each)
{
    if (!roomInfo.accepts(shownRoomId()) || shownRoom().StepIndex != LhoStep::betting || shownRoom().isSettled())
        return;
    for (Side& other : sides) {
        if (&other != &each && other.panel->isVisible())
            OnClearWishBet(other);
    }
    each.panel->setVisible(true);
    showPrepared(each, each.panel->amount());
}

void LongHoMainView::closeBetPanels()
{
    for (Side& each : sides) {
        if (each.panel->isVisible())
            OnClearWishBet(each);
    }
}

void LongHoMainView::showPrepared(Side& each, Money amount)
{
    each.userBet->setText(money(amount));
}

void LongHoMainView::OnSubmitBet(Side& each)
{
    Money amount = each.panel->amount();
    if (amount == 0)
        amount = each.panel->lastPreset().value_or(firstChip);
    if (const std::optional<User>& user = loggedInUser())
        lhoBetApi.sendRequest(shownRoomId(), each.slotId, user->userId, amount, moneyType);
    OnClearWishBet(each);
}

void LongHoMainView::OnClearWishBet(Side& each)
{
    each.panel->setAmount(0);
    each.panel->setVisible(false);
    each.userBet->setText(money(shownRoom().slot(each.slotId).TotalUserBet));
}

void LongHoMainView::SwitchMoneyType(int newType)
{
    if (moneyType == newType)
        return;
    closeBetPanels();
    tween::killAll(btnRoomTypeParent);
    const double present = std::fmod(btnRoomTypeParent->rotation(), 360);
    btnRoomTypeParent->setRotation(present);
    tween::rotateTo(btnRoomTypeParent, long_ho::switchAngle(present), switchTime);
    moneyType = newType;
    m_reveal.stopAll();
    showRoom();
    announceBalance(moneyType);
}

void LongHoMainView::showRoom()
{
    for (QQuickItem* lock : lstLockBetItems.all())
        lock->setVisible(moneyType == MoneyType::Second);
    txtBalance->setProperty("moneyType", moneyType);
    txtBalance->setText(money(balance()));
    const TXMRoom& room = shownRoom();
    txtRoundId->setText(room.roundId.isEmpty() ? QString() : "#" + room.roundId);
    showStakes();
    historyParent->InitHistory(room.History);
    for (Side& each : sides) {
        each.light->setVisible(false);
        each.result->setVisible(false);
    }
    // A paid room shows its hands; any other shows backs, or the strip that is running.
    if (const std::optional<LHO5_Push>& paid = m_paid[moneyType]; paid && room.isSettled()) {
        for (int i = 0; i < lstLongCardView.size(); ++i)
            lstLongCardView[i]->SetCardImage(paid->longResult.value(i));
        for (int i = 0; i < lstHoCardView.size(); ++i)
            lstHoCardView[i]->SetCardImage(paid->hoResult.value(i));
        showResult(*paid);
    } else if (m_isShowingResult) {
        m_isShowingResult = false;
        for (LongHoCardSlot* card : lstLongCardView.all() + lstHoCardView.all())
            card->SetCardImage({});
        if (room.Step == TXMState::Bet || room.Step == TXMState::Balance)
            spinHands();
    }
}

void LongHoMainView::showStakes()
{
    const TXMRoom& room = shownRoom();
    for (Side& each : sides) {
        const TXMSlot& slot = room.slot(each.slotId);
        each.totalBet->setText(money(slot.TotalBet));
        if (!each.panel->isVisible())
            each.userBet->setText(money(slot.TotalUserBet));
    }
}

void LongHoMainView::resetTable()
{
    m_reveal.stopAll();
    m_isShowingResult = false;
    for (Side& each : sides) {
        each.totalBet->setText("0");
        each.userBet->setText("0");
        for (LongHoCardSlot* card : each.cards)
            card->stopSpin();
        each.light->setVisible(false);
        each.result->setVisible(false);
        each.figure->Play(true, LongHoFigure::Calm);
    }
}

void LongHoMainView::OnBtnBaoBaoClicked()
{
    const QString state = roomInfo.room(LhoRoomId::Kim).Step;
    LogManager::LogNormal("bao bao state " + state);
    if (state != TXMState::Bet || isRegistedStorm || !loggedInUser())
        return;
    stormRegisterApi.sendRequest(loggedInUser()->userId, shownRoom().roundId, "lho");
}

void LongHoMainView::EnterResponse(const TXM0_Response& reply)
{
    roomInfo.enter(reply);
    StepPush({reply.step, reply.roomId, 0, reply.roundId});
    if (isShown(reply.roomId))
        showRoom();
}

void LongHoMainView::StepPush(const TXM2_Push& push)
{
    if (!roomInfo.accepts(push.roomId))
        return;
    roomInfo.step(push);
    if (push.roomId == LhoRoomId::Kim)
        winUserMoney->setText(QString::number(push.winUserMoney));
    if (isShown(push.roomId))
        txtRoundId->setText("#" + push.roundId);
    applyStep(push.step);
}

void LongHoMainView::applyStep(const TXMStep& step)
{
    if (step.state == TXMState::NewRound) {
        m_paid = {};
        resetTable();
        m_countdown.restart(step);
    } else if (step.state == TXMState::Bet) {
        isRegistedStorm = false;
        m_countdown.restart(step);
        spinHands();
    } else if (step.state == TXMState::Balance) {
        m_countdown.stop();
        spinHands();
        showTimer(LanguageManager::LoadKey("LHO_BALANCING"));
    }
    if (step.index != LhoStep::betting)
        closeBetPanels();
}

void LongHoMainView::UpdateTimeView(int secondsLeft)
{
    const QString& step = shownRoom().Step;
    if (step == TXMState::NewRound || step == TXMState::Bet)
        showTimer(long_ho::countdownText(secondsLeft));
}

void LongHoMainView::showTimer(const QString& text)
{
    timmer->setText(text);
}

void LongHoMainView::BetResponse(const TXM3_Response& bet)
{
    // A payout overtakes ordinary messages, so a reply can come after the round it was made in has been paid.
    if (!roomInfo.accepts(bet.roomId) || roomInfo.room(bet.roomId).isSettled())
        return;
    showBet(bet, isPlayer(bet.userId));
    if (isPlayer(bet.userId)) {
        const int type = roomInfo.moneyTypeOf(bet.roomId);
        loggedInUser()->setBalance(type, bet.cash);
        announceBalance(type);
    }
}

void LongHoMainView::BetPush(const TXM3_Response& bet)
{
    if (roomInfo.accepts(bet.roomId) && !roomInfo.room(bet.roomId).isSettled())
        showBet(bet, isPlayer(bet.userId));
}

void LongHoMainView::showBet(const TXM3_Response& bet, bool isOwn)
{
    roomInfo.bet(bet, isOwn);
    if (isShown(bet.roomId))
        showStakes();
}

void LongHoMainView::PayPush(const LHO5_Push& push)
{
    if (!roomInfo.accepts(push.roomId))
        return;
    roomInfo.settle(push.roomId, push.totalLong, push.totalHo);
    const int paidType = roomInfo.moneyTypeOf(push.roomId);
    m_paid[paidType] = push;
    if (push.roomId == LhoRoomId::Kim)
        winUserMoney->setText(QString::number(push.winUserMoney));
    if (std::optional<User>& user = loggedInUser(); user && push.user) {
        user->storeBalance(MoneyType::Main, push.user->m);
        user->storeBalance(MoneyType::Second, push.user->mk);
    }
    if (isShown(push.roomId)) {
        closeBetPanels();
        if (push.refund && push.refund->refundMoney > 0)
            receiveMoney->ShowReceiveMoney(formatText(LanguageManager::LoadKey("LHO_REFUND"),
                                                      money(push.refund->refundMoney), currencyOf(paidType)),
                                           bannerTime);
        showStakes();
        m_spins.stopAll();
        m_reveal.stopAll();
        m_reveal.start(reveal(push));
    }
    m_payWaits.start(afterPayout(push));
}

void LongHoMainView::spinHands()
{
    if (m_isShowingResult)
        return;
    m_spins.stopAll();
    m_spins.start(spinHand(lstHoCardView.all()));
    m_spins.start(spinHand(lstLongCardView.all()));
}

Routine LongHoMainView::spinHand(QList<LongHoCardSlot*> cards)
{
    co_await seconds(handDelay);
    for (LongHoCardSlot* card : cards) {
        if (!card->isSpinning())
            card->Spin();
        co_await seconds(cardDelay);
    }
}

Routine LongHoMainView::reveal(LHO5_Push push)
{
    m_isShowingResult = true;
    co_await seconds(handDelay);
    const int slotCount = std::max(lstLongCardView.size(), lstHoCardView.size());
    for (int i = 0; i < slotCount; ++i) {
        // A hand shorter than its slots shows backs; names past its slots are not shown.
        if (LongHoCardSlot* card = lstLongCardView[i])
            card->SetCardImage(push.longResult.value(i));
        if (LongHoCardSlot* card = lstHoCardView[i])
            card->SetCardImage(push.hoResult.value(i));
        co_await seconds(cardTime);
    }
    showResult(push);
    for (Side& each : sides)
        m_reveal.start(
            showRanking(each.result, each.slotId == LhoSide::Dragon ? push.longResultType : push.hoResultType));
}

void LongHoMainView::showResult(const LHO5_Push& push)
{
    m_isShowingResult = true;
    const long_ho::Winner cheering = long_ho::cheering(push.longResultType, push.hoResultType);
    const bool dragonCheers = cheering != long_ho::Winner::Tiger;
    const bool tigerCheers = cheering != long_ho::Winner::Dragon;
    side(LhoSide::Dragon).figure->Play(dragonCheers, dragonCheers ? LongHoFigure::Winning : LongHoFigure::Crying);
    side(LhoSide::Tiger).figure->Play(tigerCheers, tigerCheers ? LongHoFigure::Winning : LongHoFigure::Crying);
    cardLightLong->setVisible(cheering == long_ho::Winner::Dragon);
    cardLightHo->setVisible(cheering == long_ho::Winner::Tiger);
    showTimer(push.dragon ? "Long" : "Hổ");
}

Routine LongHoMainView::showRanking(Label* label, int resultType)
{
    const std::optional<QString> key = long_ho::rankingKey(resultType);
    if (!key)
        co_return;
    co_await seconds(rankingFade);
    label->setText(LanguageManager::LoadKey(*key));
    label->setOpacity(0);
    label->setVisible(true);
    co_await tween::fadeTo(label, 1, rankingFade);
    co_await seconds(rankingTime);
    co_await tween::fadeTo(label, 0, rankingFade);
}

Routine LongHoMainView::afterPayout(LHO5_Push push)
{
    // The other room's payout stores this room's balance too, but tells only its own.
    const int paidType = roomInfo.moneyTypeOf(push.roomId);
    if (push.winMoney <= 0)
        announceBalance(paidType);
    co_await seconds(payoutWait);
    if (push.winMoney > 0) {
        announceBalance(paidType);
        receiveMoney->ShowReceiveMoney(
            formatText(LanguageManager::LoadKey("LHO_WIN"), money(push.winMoney), currencyOf(paidType)), bannerTime);
    }
    roomInfo.addOutcome(push.roomId, {push.roundId, push.dragon ? LhoSide::Dragon : LhoSide::Tiger});
    if (isShown(push.roomId))
        historyParent->InitHistory(shownRoom().History);
    const int royal = long_ho::rankingCount - 1;
    if (paidType == MoneyType::Main && (push.longResultType == royal || push.hoResultType == royal)) {
        objGoldEffect->setVisible(true);
        co_await seconds(goldTime);
        objGoldEffect->setVisible(false);
    }
}

void LongHoMainView::HuInfoReceived(const HuInfo& info)
{
    if (!info.gameId.isEmpty() && info.gameId.toUpper() == "LHO" && !info.money.isEmpty())
        txtPot->setText(money(info.money.first()));
}

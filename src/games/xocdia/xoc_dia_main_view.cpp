/*
 * Draws the table from the game manager's pushes and turns the player's taps into requests to that
 * manager. StepChange drives the round: idle clears the table, the shake starts a routine, and the
 * stored step decides which taps count. Bets send chips from seats to doors, the bowl opens in its
 * own routine, and the payout routine moves the chips on and then updates the money. One dimming
 * layer is shared by all of this, so pieces lifted onto it have to come down before it is hidden.
 * The player's stage lives in the client configs, and UpdateUserStage passes it to the seats, the
 * menu and the bottom bar.
 */
#include "games/xocdia/xoc_dia_main_view.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "games/common/chip_split.h"
#include "games/common/steps.h"
#include "games/xocdia/xoc_dia_rules_view.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/effect_configs.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"
#include "ui/sound/audio_manager.h"

using namespace xdg;

namespace {

QString text(const char* key, const char* system)
{
    return LanguageManager::LoadKey(key, QString::fromUtf8(system));
}

int stepOf(Steps step)
{
    return int(step);
}

} // namespace

XocDiaMainView* XocDiaMainView::Instance()
{
    return SceneManager::active<XocDiaMainView>();
}

bool XocDiaMainView::isOwn(const QString& userId) const
{
    // An empty id matches nobody, and without a logged-in user nothing counts as own, so callers
    // may read the user after a true answer.
    return clientConfigs().User && !userId.isEmpty() && clientConfigs().User->userId == userId;
}

void XocDiaMainView::AwakeView()
{
    SceneBase::AwakeView();
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->setUp(chipFlights);
    for (int i = 0; i < seats.size(); ++i)
        seats[i]->setPools(&bubbles, &moneyEffects);
    bindControls();
    popupUserInvite->onInvite.add(this, [this](int seatId) { gameManager->InviteUser(seatId); });
    UpdateUserStage(UserStage::VIEW);
    PanelMuaCua->setVisible(false);
    objCountDown->setVisible(false);
    // HighlightBowl ends with showDimmer, so the layer has to be hidden after this call, not
    // before it.
    HighlightBowl(dimBelowDoors);
    objBlackBackground->setVisible(false);
    groupNotification->setVisible(false);
    groupErrorNotification->setVisible(false);
    debug->setVisible(false);
}

void XocDiaMainView::StartView()
{
    SceneBase::StartView();
    // After this frame, so that the whole table is laid out before the first reply is drawn.
    after(0, [this] {
        gameManager->bind(this);
        gameManager->start();
    });
}

void XocDiaMainView::onDestroyed()
{
    // The manager lets go of the view before the base class tears the scene down, so later pushes
    // have no view here to draw on.
    gameManager->bind(nullptr);
    SceneBase::onDestroyed();
}

void XocDiaMainView::bindControls()
{
    for (int i = 0; i < seats.size(); ++i)
        seats[i]->onClick.add(this, [this, seat = seats[i]] { OnBtnSeatClicked(seat); });
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->onClick.add(this, [this, door = doors[i]->door()] { OnDoorClicked(door); });

    bottomBar->cancelButton()->onClick.add(this, [this] { gameManager->CancelBet(); });
    bottomBar->reBetButton()->onClick.add(this, [this] {
        if (m_currentStep != stepOf(Steps::Bet))
            return;
        gameManager->ReBet();
        bottomBar->ShowBtnDatLai(false);
    });
    bottomBar->doubleButton()->onClick.add(this, [this] { gameManager->DoubleBet(); });
    // Selling needs the MasterSell step. MasterCanCua sets that step by hand for the dealer when
    // the Master step begins, so these buttons depend on that assignment.
    const auto sell = [this](int sellType) {
        if (m_currentStep == stepOf(Steps::MasterSell))
            gameManager->SellSlot(sellType);
    };
    bottomBar->sellEvenButton()->onClick.add(this, [sell] { sell(XDG12_Request::Chan); });
    bottomBar->sellOddButton()->onClick.add(this, [sell] { sell(XDG12_Request::Le); });
    bottomBar->balanceButton()->onClick.add(this, [sell] { sell(XDG12_Request::Can); });

    // The argument also stores the door in slotToBuy, which BuySlotSuccess reads later to know
    // where the buyer's seat should move.
    btnMuaChan->onClick.add(this, [this] { gameManager->BuySlot(slotToBuy = XDDoor::Even); });
    btnMuaLe->onClick.add(this, [this] { gameManager->BuySlot(slotToBuy = XDDoor::Odd); });

    btnMenu->onClick.add(this, [this] { menu->ShowDialog(); });
    menu->onStandUp.add(this, [this] { gameManager->SeatStandUp(); });
    menu->onLeave.add(this, [this] { gameManager->OutRoom(); });
    menu->onRules.add(this, [this] { showRules(); });
    btnChat->onClick.add(this, [this] {
        Screens::open(ScreenName::quickChat,
                      OwnedCallback<QString>{this, [this](const QString& line) { gameManager->Chat(line); }});
    });
    btnChat->setVisible(Screens::has(ScreenName::quickChat));
    Screens::bind(btnCashIn, ScreenName::quickCashIn);
    // The side is kept until the reply arrives, because PlayerStandResponse needs it to place the
    // list. With two quick taps the last one decides.
    const auto askStanding = [this](bool isLeft) {
        isStandingLeft = isLeft;
        playerStandApi.sendRequest(QString::number(gameManager->GetRoomId()));
    };
    btnStandingLeft->onClick.add(this, [askStanding] { askStanding(true); });
    btnStandingRight->onClick.add(this, [askStanding] { askStanding(false); });
}

void XocDiaMainView::showRules()
{
    Screens::open(XocDiaRulesView::screenName, rates);
}

XocDiaSeatView* XocDiaMainView::GetSeatFromUserId(const QString& userId) const
{
    // Player seats are searched before the dealer's, so a user found on both is reported on the
    // player seat. The house's id leads to seat 0 only while the house holds it.
    for (int i = 1; i < seats.size(); ++i) {
        if (seats[i]->holds(userId))
            return seats[i];
    }
    if (seats[0]->holds(userId) || (userId == XDHouse::userId && seats[0]->isHouse()))
        return seats[0];
    return nullptr;
}

void XocDiaMainView::UpdateUserStage(UserStage stage)
{
    // The stage is stored first and then handed out, so a widget that looks it up in the client
    // configs while it updates finds the new value.
    clientConfigs().Stage = stage;
    for (int i = 0; i < seats.size(); ++i)
        seats[i]->UpdateStage(stage);
    menu->UpdateState(stage);
    bottomBar->UpdateUserBottomPanel(stage);
}

void XocDiaMainView::showDealerPanel(Money money)
{
    bottomBar->UpdateUserBottomPanel(UserStage::MASTER);
    bottomBar->UpdateMasterMoney(money);
}

void XocDiaMainView::SetListBet(const QList<Money>& values)
{
    bottomBar->SetListBet(values);
}

void XocDiaMainView::UserJoinRoom(const XocDiaGamePlayInfo& info)
{
    // Read once at the start, because the last line clears the flag for the next join. A reentry
    // differs in what the chips are told and in that it asks for no random seat.
    const bool isReentry = clientConfigs().IsReconnected;
    UpdateUserStage(UserStage::VIEW);
    // The step goes before seats and bets: Idle runs ResetTable, which would clear the chips and
    // the bottom bar filled in below.
    StepChange(info.current);
    bool isSeated = false;
    QSet<int> taken;
    for (const Player& player : info.players) {
        if (player.seatId < 0 || player.seatId >= seats.size())
            continue;
        taken.insert(player.seatId);
        const bool own = isOwn(player.userId);
        isSeated = isSeated || own;
        seats[player.seatId]->UpdateUser(player);
        if (own && player.seatId == XDSeat::MASTER) {
            LogManager::LogNormal("ShowMasterPanel");
            UpdateUserStage(UserStage::MASTER);
            showDimmer();
            showDealerPanel(player.money);
        } else if (own) {
            UpdateUserStage(UserStage::SEAT);
        }
    }
    // Seats that the list does not name are emptied here, so players left over from an earlier
    // state of the table disappear.
    for (int i = 0; i < seats.size(); ++i) {
        if (!taken.contains(i))
            seats[i]->ClearPlayerData();
    }
    rates.clear();
    for (const XDSlot& slot : info.slots_) {
        XocDiaDoorView* door = doorAt(slot.id);
        if (!door)
            continue;
        // The list is indexed by slot id, so gaps are filled with 0: if the first slot has id 3
        // and rate 2, the list becomes 0, 0, 0, 2. The rules view receives this same list.
        while (rates.size() <= slot.id)
            rates.append(0);
        rates[slot.id] = slot.rate;
        door->setRate(slot.rate);
        Money total = 0;
        Money own = 0;
        for (const xdg::Bet& bet : slot.bets) {
            total += bet.bet;
            if (isOwn(bet.userId))
                own = bet.bet;
            XocDiaSeatView* seat = GetSeatFromUserId(bet.userId);
            // A bettor without a seat still has chips on the door; they come from UserLeftHolder,
            // the place for those who stand or have left.
            QQuickItem* from = seat ? static_cast<QQuickItem*>(seat) : UserLeftHolder.get();
            door->chips()->add(from, chips::split(bottomBar->chipRow()->values(), bet.bet),
                               bottomBar->chipRow()->values(), from, bet.userId, isReentry);
        }
        door->showTotals(total, own);
    }
    if (const std::optional<User>& user = clientConfigs().User; user && !ownIsDealer())
        bottomBar->UpdateUserMoney(user->balance(info.moneyType), info.totalUserBet);
    // A player who joins afresh and has no seat is given a random one by request; one who comes
    // back without a seat stays standing.
    if (!isSeated && !isReentry)
        gameManager->SeatJoinRandom();
    clientConfigs().IsReconnected = false;
}

void XocDiaMainView::UpdateRoomInfo(const XocDiaGamePlayInfo& info)
{
    UserStage stage = UserStage::VIEW;
    bool hasDealer = false;
    // Seat 0 is left out here and emptied further down only if the list has no dealer, so a dealer
    // who stays is updated without being cleared first.
    for (int i = 1; i < seats.size(); ++i)
        seats[i]->ClearPlayerData();
    for (const Player& player : info.players) {
        if (player.seatId < 0 || player.seatId >= seats.size())
            continue;
        seats[player.seatId]->UpdateUser(player);
        hasDealer = hasDealer || player.seatId == XDSeat::MASTER;
        if (!isOwn(player.userId))
            continue;
        if (player.seatId == XDSeat::MASTER) {
            stage = UserStage::MASTER;
            showDealerPanel(player.money);
        } else {
            stage = UserStage::SEAT;
            bottomBar->UpdateUserMoney(player.money, 0);
        }
    }
    // Nobody on seat 0: the house deals again.
    if (!hasDealer)
        seats[0]->ClearPlayerData();
    // Has to be read before UpdateUserStage overwrites the stage; otherwise a new dealer could not
    // be told from one who was dealing already, and the shake timer below would not start for him.
    const bool wasDealer = clientConfigs().Stage == UserStage::MASTER;
    UpdateUserStage(stage);
    LogManager::LogNormal("popupTimeShake.HideDialog");
    if (stage != UserStage::MASTER && popupTimeShake->isVisible())
        popupTimeShake->ForceHide();
    // The step push goes before others, so a new dealer may hear of the round's start before of his seat.
    if (stage == UserStage::MASTER && !wasDealer && m_currentStep == stepOf(Steps::Idle)) {
        const Step& idle = gameManager->step();
        bottomBar->DisableMasterButtonController();
        // The timer gets what is left of the step: a time of 5000 with a currentTime of 2000 gives
        // 3000, and an overrun gives 0. When it runs out the bowl is shaken without him.
        popupTimeShake->StartTimer(std::max<qint64>(idle.time - idle.currentTime, 0),
                                   [this] { gameManager->ForceShakeBowl(); });
    }
}

void XocDiaMainView::UserOutRoom()
{
    // Room id and stage live in the client configs, which outlast this scene, so both are reset
    // before the lobby loads.
    if (std::optional<User>& user = clientConfigs().User)
        user->roomId = 0;
    clientConfigs().Stage = UserStage::VIEW;
    SwitchScene(SceneBase::lobbyScene);
    StartLoadScene();
}

void XocDiaMainView::UpdateUserSeatDown(int seatId, const Player& player)
{
    XocDiaSeatView* seat = seatAt(seatId);
    if (!seat)
        return;
    // Sitting down turns the ring of seats so that the player's own one comes to the centre place.
    // The dealer's seat is not part of that ring, and the MASTER stage is set in UserJoinRoom and
    // UpdateRoomInfo instead.
    if (isOwn(player.userId) && seatId != XDSeat::MASTER) {
        UpdateUserStage(UserStage::SEAT);
        TweenPosition(seatId, false);
    }
    seat->UpdateUser(player);
}

void XocDiaMainView::UpdateUserStandUp(const QString& userId)
{
    LogManager::LogNormal(" playerId " + userId);
    if (isOwn(userId))
        UpdateUserStage(UserStage::VIEW);
    // The dealer's seat is skipped; UpdateRoomInfo empties it once the player list has nobody
    // there.
    for (int i = 1; i < seats.size(); ++i) {
        if (seats[i]->holds(userId))
            seats[i]->ClearPlayerData();
    }
}

void XocDiaMainView::UpdateUserMoney(int seatId, const Player& player, Money totalMoneyBet)
{
    // A standing player has no seat to redraw, so the push matters only if it is the player's own,
    // and then only for the bottom bar.
    if (seatId == XDSeat::STAND) {
        if (isOwn(player.userId))
            bottomBar->UpdateUserMoney(player.money, totalMoneyBet);
        return;
    }
    if (XocDiaSeatView* seat = seatAt(seatId)) {
        seat->UpdateMoney(player, totalMoneyBet);
        // The dealer's money is shown in his own panel through UpdateMasterMoney, so the ordinary
        // money field is left alone for him.
        if (isOwn(player.userId) && seatId != XDSeat::MASTER)
            bottomBar->UpdateUserMoney(player.money, totalMoneyBet);
    }
}

void XocDiaMainView::MoveCashToSlot(int slotId, Money bet, int seatId, const QString& userId)
{
    XocDiaDoorView* door = doorAt(slotId);
    if (!door)
        return;
    XocDiaSeatView* seat = seatAt(seatId);
    QQuickItem* from = seat ? static_cast<QQuickItem*>(seat) : UserLeftHolder.get();
    // The bet is split into the chip values of the player's own row, so another player's bet is
    // drawn with these chips too, whatever chips he used himself.
    const QList<Money>& values = bottomBar->chipRow()->values();
    door->chips()->add(from, chips::split(values, bet), values, from, userId, true);
    AudioManager::PlaySound(SoundGroup::Sound, SoundType::ChipFly);
}

Money XocDiaMainView::MoveCashToSeat(Money bet, Money totalBet, int slotId, const QString& userId)
{
    XocDiaDoorView* door = doorAt(slotId);
    if (!door)
        return 0;
    LogManager::LogNormal(
        QString("PlayerClearBet: cash %1, userId: %2, totalBet: %3").arg(bet).arg(userId).arg(totalBet));
    // The seat is redrawn from the money it already holds, so the caller has to store the refunded
    // balance there beforehand if it is to show.
    if (XocDiaSeatView* seat = GetSeatFromUserId(userId); seat && seat->player())
        seat->UpdateMoney(seat->player()->money);
    return door->PlayerClearBet(userId, totalBet, isOwn(userId));
}

void XocDiaMainView::UpdatePlayerBet(const Player& player, const xdg::Bet& bet)
{
    // For another player's bet the own amount is nullopt rather than a number, so that his stake
    // is not taken for the player's own.
    if (XocDiaDoorView* door = doorAt(bet.slotId))
        door->UpdateTotalMoneyBet(bet.totalBet,
                                  isOwn(player.userId) ? std::optional(bet.totalUserInSlotBet) : std::nullopt);
}

void XocDiaMainView::UpdatePlayerSeat(int seatId, const std::optional<Player>& player)
{
    XocDiaSeatView* seat = seatAt(seatId);
    if (!seat)
        return;
    seat->UpdateUser(player);
    if (seatId == XDSeat::MASTER && player && isOwn(player->userId))
        showDealerPanel(player->money);
}

void XocDiaMainView::StepChange(const Step& step)
{
    debug->setVisible(serverConfigs().IsShowWinUserMoney);
    debug->setText(QString::number(step.winUserMoney));
    m_currentStep = step.index;
    const double total = double(std::max<qint64>(step.time, 0)) / 1000;
    // Times arrive in milliseconds and become seconds here. A currentTime of 0 means the whole
    // step is left; a time of 15000 with a currentTime of 5000 leaves 10.
    const double remaining =
        step.currentTime != 0 ? double(qAbs(step.time - step.currentTime)) / 1000 : double(step.time) / 1000;
    switch (Steps(step.index)) {
    case Steps::Idle:
        // The table is reset before the flights, and both before the dealer's panel is set up,
        // because ResetTable also resets the bottom bar and would undo that panel.
        ResetTable();
        chipFlights.reset();
        gameManager->ClearCountBetEvenOdd();
        if (ownIsDealer()) {
            bottomBar->UpdateUserBottomPanel(UserStage::MASTER);
            bottomBar->DisableMasterButtonController();
            popupTimeShake->StartTimer(step.time, [this] { gameManager->ForceShakeBowl(); });
        } else {
            // Fractions are cut off, not rounded, and a negative rest becomes 0: 4.8 seconds left
            // are announced as 4.
            ShowStepInfomation(formatText(text("XOCDIA_STARTS_IN", "Trò chơi sẽ bắt đầu trong {0}s nữa."),
                                          QString::number(qint64(std::max(remaining, 0.0)))));
        }
        break;
    case Steps::Shake:
        ShowStepInfomation(text("XOCDIA_SHAKING", "Nhà cái lắc đĩa"));
        start(shakeBowl(total));
        break;
    case Steps::Bet:
        showDimmer();
        ShowStepInfomation(text("XOCDIA_BETS_OPEN", "Người chơi bắt đầu đặt cửa."));
        ShowStepTimeCountdown(remaining, total);
        break;
    case Steps::StopBet:
        ShowStepInfomation(text("XOCDIA_BETS_CLOSED", "Người chơi dừng đặt cửa."));
        bottomBar->StopBet();
        break;
    case Steps::Master:
        // This call sets m_currentStep again, so the value stored at the top does not survive it
        // for the dealer.
        MasterCanCua(step);
        break;
    case Steps::MasterSell:
        ShowStepTimeCountdown(remaining, total);
        break;
    default:
        break;
    }
}

void XocDiaMainView::MasterCanCua(const Step& step)
{
    // The division is done on integers, so 7900 ms count as 7 seconds. The same number goes in as
    // rest and as total, which starts the countdown full.
    const double whole = double(std::max<qint64>(step.time, 0) / 1000);
    ShowStepTimeCountdown(whole, whole);
    if (ownIsDealer()) {
        // The dealer moves on to MasterSell locally, without a push, because the sell buttons
        // check for that step. Everybody else stays at Master.
        m_currentStep = stepOf(Steps::MasterSell);
        ShowStepInfomation(text("XOCDIA_DEALER_DECIDES", "Nhà cái cân cửa"));
        // Over the bottom bar too, so that the dealer's block is what stands out while he decides.
        HighlightBowl(dimBelowCountdown);
        bottomBar->HighLightMasterView(objBlackBackground);
        bottomBar->SetCurrentBet(gameManager->totalBetEven, gameManager->totalBetOdd);
        bottomBar->EnableMasterButtonController();
    } else {
        m_currentStep = stepOf(Steps::Master);
        ShowStepInfomation(text("XOCDIA_DEALER_CANCELS", "Nhà cái bắt đầu hủy cửa"));
    }
}

void XocDiaMainView::ShowStepInfomation(const QString& message)
{
    showStrip(groupNotification, notificationText, message, 2);
}

void XocDiaMainView::ShowErrorInfomation(const QString& message)
{
    showStrip(groupErrorNotification, errorNotificationText, message, 3);
}

void XocDiaMainView::showStrip(QQuickItem* strip, Label* label, const QString& message, double hold)
{
    label->setText(message);
    strip->setVisible(true);
    // An earlier message may still be fading or waiting to fade out; unless its tweens are killed,
    // they would hide the new text too soon.
    tween::killAll(strip);
    strip->setOpacity(0);
    // The strip fades in, stays for the hold time and fades out, and is made invisible only at the
    // very end.
    tween::fadeTo(strip, 1, EffectConfigs::TransformViewDuration).onComplete([strip, hold] {
        tween::fadeTo(strip, 0, EffectConfigs::TransformViewDuration).delay(hold).onComplete([strip] {
            strip->setVisible(false);
        });
    });
}

void XocDiaMainView::ShowStepTimeCountdown(double stepTime, double totalTime)
{
    objCountDown->setVisible(true);
    const double now = Clock::Instance().time();
    // The start is set back by the time already gone: with 10 of 15 seconds left it lies 5 seconds
    // in the past, so the fill begins at two thirds and not at full.
    start(countDown(now - (totalTime - stepTime), totalTime));
}

Routine XocDiaMainView::countDown(double startedAt, double total)
{
    for (;;) {
        // The rest is worked out from the clock on every pass, so late wake-ups do not add up. A
        // total of 0 or less ends the routine here, before the division below.
        const double left = startedAt + total - Clock::Instance().time();
        if (left <= 0 || total <= 0) {
            countDownText->setText("0");
            countDownFill->setValue(0);
            co_return;
        }
        // Adding one keeps the last second visible: 9.3 seconds left show as 10 and 0.4 as 1,
        // while 0 appears when the time is up.
        countDownText->setText(QString::number(qint64(left) + 1));
        countDownFill->setValue(left / total);
        co_await seconds(0.05);
    }
}

// Three seconds, or the whole step when it is shorter, so that the bowl is back in place for the bets.
Routine XocDiaMainView::shakeBowl(double length)
{
    // A sixth of the time goes to growing, two thirds to shaking and a sixth to shrinking. A step
    // of 10 seconds is cut to 3, which gives 0.5, 2 and 0.5.
    const double whole = std::clamp(length, 0.5, 3.0);
    HighlightBowl(dimBelowBowl);
    co_await tween::scaleTo(batFake, 1.3, whole / 6);
    // The number of swings fills the shaking phase at 0.1 seconds a swing: 3 seconds in all give
    // 20 swings, or 2 seconds. The tween is not awaited, so the sound and the wait run beside it.
    tween::rotateTo(batFake, 8, 0.1).loops(std::max(int(whole * 20 / 3), 2), true);
    AudioManager::PlaySound(SoundGroup::Sound, SoundType::ShakeDices);
    co_await seconds(whole * 2 / 3);
    // The swing may be cut off while the bowl is tilted, so the rotation is put back by hand after
    // the tween is killed.
    tween::killAll(batFake);
    batFake->setRotation(0);
    co_await tween::scaleTo(batFake, 1, whole / 6);
    HighlightBowl(dimBelowDoors);
}

void XocDiaMainView::PlayerOpenBowl(const QList<int>& coins, const QString& opener)
{
    LogManager::LogNormal("PlayerOpenBowl");
    // An empty opener stands for the dealer; otherwise the message names the player who opens the
    // bowl.
    ShowStepInfomation(opener.isEmpty() ? text("XOCDIA_DEALER_OPENS", "Nhà cái mở bát")
                                        : formatText(text("XOCDIA_PLAYER_OPENS", "Người chơi {0} mở bát"), opener));
    start(openBowl(coins));
}

// The coins are taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first wait.
Routine XocDiaMainView::openBowl(QList<int> coins)
{
    bottomBar->DisableHighLightMasterView();
    HighlightBowl(dimBelowCountdown);
    int white = 0;
    for (int i = 0; i < lstResultImage.size(); ++i) {
        // A missing coin is drawn red. The picture and the count are kept apart: the coins 1, 0,
        // 1, 1 draw three white ones and give white = 3, so the sheet gets 1.
        const bool isWhite = i < coins.size() && coins[i] != 0;
        white += i < coins.size() && coins[i] == 1 ? 1 : 0;
        lstResultImage[i]->setSource(isWhite ? "xocdia/coin_white" : "xocdia/coin_red");
    }
    objCountDown->setVisible(false);
    co_await tween::scaleTo(batFake, 1.25, 0.5);
    // This fade is not awaited, so the lid turns transparent during the same second in which it
    // slides 120 down.
    tween::fadeTo(napBat, 0, 1);
    co_await tween::offsetTo(napBat, {0, 120}, 1);
    // The lid is hidden before its opacity returns to 1, so it does not flash up again. Its offset
    // stays until ResetTable puts it back.
    napBat->setVisible(false);
    napBat->setOpacity(1);
    // Four coins that came as something else count for nothing here; the sheet follows the server's parity.
    if (coins.size() == lstResultImage.size())
        sheet->AddToTimeSheet(white % 2);
    co_await seconds(1);
    co_await tween::scaleTo(batFake, 1, 0.5);
}

void XocDiaMainView::ResetTable()
{
    // A round that ended without its bowl or payout leaves nothing lifted into the next.
    lowerFromDimmer();
    if (seatMoveToSlot) {
        // Down from above the dimming layer, should the payout still be showing, then off the door.
        seatMoveToSlot->DisableHighLight(objBlackBackground);
        tween::killAll(seatMoveToSlot);
        // A parent other than the layer's own means the seat still sits on the door it bought, so
        // it has one more step to go down.
        if (QQuickItem* door = seatMoveToSlot->parentItem(); door && door != objBlackBackground->parentItem())
            seatMoveToSlot->DisableHighLight(door);
        tween::scaleTo(seatMoveToSlot, 1, 0.3);
        // The old position was measured under the seat's first parent, so the move back is right
        // only after the seat has been lowered to it.
        tween::moveTo(seatMoveToSlot, oldPosOfSeatMoveToSlot, 0.3);
    }
    seatMoveToSlot = nullptr;
    IsMasterRegisted = false;
    objCountDown->setVisible(false);
    napBat->setVisible(true);
    // Undoes the slide that openBowl left behind, so the bowl is closed again for the next round.
    setOffset(napBat, {});
    napBat->setOpacity(1);
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->ClearChip();
    bottomBar->Reset();
    PanelMuaCua->setVisible(false);
}

void XocDiaMainView::HighlightBowl(int index)
{
    // The layer goes just before the piece that must stay bright, whatever else the table holds.
    QQuickItem* const firstBright = index == dimBelowBowl        ? static_cast<QQuickItem*>(batFake)
                                    : index == dimBelowCountdown ? static_cast<QQuickItem*>(objCountDown)
                                                                 : static_cast<QQuickItem*>(doors[0]);
    // stackBefore works between siblings only, so if the bright piece is under another parent at
    // the moment, the layer keeps its place in the stack.
    if (firstBright && firstBright->parentItem() == objBlackBackground->parentItem())
        objBlackBackground->stackBefore(firstBright);
    showDimmer();
}

void XocDiaMainView::lowerFromDimmer()
{
    for (int i = 0; i < seats.size(); ++i)
        seats[i]->DisableHighLight(objBlackBackground);
    bottomBar->DisableHighLightCurrentMoney();
    bottomBar->DisableHighLightMasterView();
}

void XocDiaMainView::DisableHighlight()
{
    // Lifted pieces are children of the layer, and in Qt Quick hiding a parent hides its children,
    // so they have to come down first.
    lowerFromDimmer();
    objBlackBackground->setVisible(false);
}

void XocDiaMainView::ClearChips()
{
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->ClearChip();
}

void XocDiaMainView::InvitationSent(int seatId)
{
    if (XocDiaSeatView* seat = seatAt(seatId))
        DialogManager::ShowToast(text("XOCDIA_INVITED", "Đã mời"), positionIn(seat, Stage::Instance().canvas()));
}

void XocDiaMainView::NotifyMasterSellSlot(const Step& step, int slotId)
{
    StepChange(step);
    ShowStepInfomation(slotId == XDDoor::Odd ? text("XOCDIA_SELLS_ODD", "Nhà cái bán cửa lẻ.")
                                             : text("XOCDIA_SELLS_EVEN", "Nhà cái bán cửa chẵn."));
    ShowPanelMuaCua(true, slotId, ownIsDealer());
    bottomBar->DisableMasterButtonController();
}

void XocDiaMainView::ShowPanelMuaCua(bool isShown, int slotId, bool isMaster)
{
    PanelMuaCua->setVisible(isShown);
    if (!isShown)
        return;
    // Only the side on sale is highlighted and offers a button, and the dealer gets no button at
    // all: with Even on sale a player sees btnMuaChan, the dealer just the highlight.
    const bool isOdd = slotId != XDDoor::Even;
    objHighlightChan->setVisible(!isOdd);
    objHighlightLe->setVisible(isOdd);
    btnMuaChan->setVisible(!isMaster && !isOdd);
    btnMuaLe->setVisible(!isMaster && isOdd);
}

void XocDiaMainView::TweenSeatToSlot(const QString& userId, int slotId)
{
    XocDiaDoorView* door = doorAt(slotId);
    if (!door)
        return;
    XocDiaSeatView* seat = GetSeatFromUserId(userId);
    if (!seat || seat->seatIndex() == XDSeat::MASTER) {
        // A buyer who stands has no seat to move; what the door pays goes to the standing place.
        door->chips()->giveAllTo(UserLeftHolder);
        return;
    }
    seatMoveToSlot = seat;
    // Has to be read before HighLight below puts the seat under the door, where its coordinates
    // would mean something else. ResetTable uses it for the way back.
    oldPosOfSeatMoveToSlot = localPosition(seat);
    door->chips()->giveAllTo(seat);
    tween::killAll(seat);
    seat->HighLight(door);
    // The seat is a child of the door by now, so the target is given in the door's coordinates.
    tween::moveTo(seat, positionIn(door->purchasePoint(), door), 0.3);
    tween::scaleTo(seat, 0.8, 0.3);
}

void XocDiaMainView::PlayerBuySlot(const BuySlotPush& purchase)
{
    ShowPanelMuaCua(false, 0, false);
    TweenSeatToSlot(purchase.userId, purchase.slotId);
    ShowStepInfomation(formatText(text("XOCDIA_PLAYER_BUYS", "Người chơi {0} mua cửa."), purchase.displayName));
}

void XocDiaMainView::BuySlotSuccess(const User& buyer)
{
    LogManager::LogNormal("BuySlotSuccess");
    ShowPanelMuaCua(false, 0, false);
    if (clientConfigs().User) {
        // The door comes from slotToBuy, set when the buy button was tapped. The balance is stored
        // only if the buyer is the player himself.
        TweenSeatToSlot(clientConfigs().User->userId, slotToBuy);
        if (isOwn(buyer.userId))
            clientConfigs().User->setBalance(clientConfigs().BetType, buyer.balance(clientConfigs().BetType));
    }
    ShowStepInfomation(text("XOCDIA_BOUGHT", "Mua cửa thành công! "));
}

void XocDiaMainView::NotifyMasterRequested()
{
    DialogManager::ShowNotification(text("SEAT_UNAVAILABLE", "Your turn to deal comes at the next round."), 0);
}

void XocDiaMainView::NotifyMasterSellSlotSuccess(int slotId)
{
    DialogManager::ShowNotification(
        slotId == -1 ? text("XOCDIA_BALANCED", "Cân cửa thành công.") : text("XOCDIA_SOLD", "Bán cửa thành công."), 0);
}

void XocDiaMainView::PushMasterSellSlotSuccess(int slotId)
{
    DialogManager::ShowNotification(slotId == -1 ? text("XOCDIA_DEALER_BALANCED", "Nhà cái cân cửa")
                                                 : text("XOCDIA_DEALER_SOLD", "Nhà cái bán cửa."),
                                    0);
}

QQuickItem* XocDiaMainView::dealerPlace(const std::optional<MasterChipInfo>& info) const
{
    // With no info, or with a user who has no seat here, the chips go to seat 0. A user on a
    // player seat gets them there.
    XocDiaSeatView* seat = info ? GetSeatFromUserId(info->userId) : nullptr;
    return seat ? seat : seats[0];
}

void XocDiaMainView::Pay(const PayResponse& pay)
{
    ShowPanelMuaCua(false, 0, false);
    // An earlier payout still waiting between its phases would go on moving chips and lowering
    // seats during the new one, so it is stopped first.
    m_payout.stop();
    m_payout = start(payOut(pay));
}

Routine XocDiaMainView::payOut(PayResponse pay)
{
    showDimmer();
    // Whoever pays and whoever is watching his own money stay bright.
    QList<QPointer<XocDiaSeatView>> lit{seats[0]};
    if (XocDiaSeatView* own = clientConfigs().User ? GetSeatFromUserId(clientConfigs().User->userId) : nullptr;
        own && own != seats[0])
        lit.append(own);
    for (XocDiaSeatView* seat : std::as_const(lit))
        seat->HighLight(objBlackBackground);
    // Decided once, before the waits: the stage may change during the payout, and what was lit has
    // to be lowered all the same.
    const bool litMoney = clientConfigs().Stage == UserStage::VIEW || clientConfigs().Stage == UserStage::SEAT;
    if (litMoney)
        bottomBar->HighLightCurrentMoney(objBlackBackground);
    QList<int> won;
    for (const QString& name : pay.winSlots)
        won.append(XDSlot::GetSlotId(name));
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->showWin(won.contains(doors[i]->door()));
    co_await seconds(EffectConfigs::WinEffectTime);

    // The dealer collects first and pays afterwards. Each wait lasts one chip flight plus half a
    // second, so the collected chips have landed before the paid ones set off.
    if (pay.masterWinChipInfo) {
        for (const MasterChip& chip : pay.masterWinChipInfo->winChips) {
            if (XocDiaDoorView* door = doorAt(chip.slotId))
                door->chips()->flyTo(dealerPlace(pay.masterWinChipInfo));
        }
    }
    co_await seconds(EffectConfigs::ChipFlyTime + 0.5);
    if (pay.masterPayChipInfos) {
        for (const MasterChip& chip : pay.masterPayChipInfos->winChips) {
            if (XocDiaDoorView* door = doorAt(chip.slotId))
                door->chips()->payFrom(dealerPlace(pay.masterPayChipInfos), pay.masterPayChipInfos->userId);
        }
    }
    co_await seconds(EffectConfigs::ChipFlyTime + 0.5);
    // The chips now leave the doors for their owners, and the new balances are shown along with
    // them, not before.
    for (int i = 0; i < doors.size(); ++i)
        doors[i]->chips()->flyHome();
    UpdateAllPlayerMoney(pay.players);
    co_await seconds(2);
    for (XocDiaSeatView* seat : std::as_const(lit)) {
        if (seat)
            seat->DisableHighLight(objBlackBackground);
    }
    if (litMoney)
        bottomBar->DisableHighLightCurrentMoney();
    DisableHighlight();
}

void XocDiaMainView::UpdateAllPlayerMoney(const QList<PlayerResult>& results)
{
    for (const PlayerResult& result : results) {
        // The house's result goes to seat 0 whatever seat id it carries. Other results are drawn
        // only if that user still holds the seat, so somebody who took it meanwhile is not given a
        // stranger's win.
        XocDiaSeatView* seat = result.userId == XDHouse::userId ? seats[0] : seatAt(result.seatId);
        if (seat && (seat->holds(result.userId) || result.userId == XDHouse::userId))
            seat->UpdatePlayerFinishGame(result, true);
        LogManager::LogNormal("ClientConfigs.User.userId " +
                              (clientConfigs().User ? clientConfigs().User->userId : "") + " player.userId " +
                              result.userId);
        if (isOwn(result.userId)) {
            // Stored when the payout came; now that the chips have shown it, it is told.
            const int moneyType = clientConfigs().BetType;
            // The user is certain to exist here, since isOwn is false without one.
            const Money stored = clientConfigs().User->balance(moneyType);
            Broadcast::UpdateUserMoney(stored, moneyType);
            if (result.seatId == XDSeat::MASTER)
                bottomBar->UpdateMasterMoney(stored);
            else
                bottomBar->UpdateUserMoney(stored, 0);
        }
    }
}

void XocDiaMainView::ShowPlayerChatMessage(const QString& userId, const QString& message)
{
    if (message.isEmpty())
        return;
    // The house's id can lead to seat 0, so it is excluded by hand and no chat bubble appears
    // there for it.
    if (XocDiaSeatView* seat = GetSeatFromUserId(userId); seat && userId != XDHouse::userId)
        seat->ShowChat(message);
}

void XocDiaMainView::UpdateNumberPlayerView(int standCount)
{
    const QString count = QString::number(std::max(standCount, 0));
    btnStandingLeft->setText(count);
    btnStandingRight->setText(count);
}

void XocDiaMainView::TweenPosition(int seatId, bool isReconnected)
{
    const int n = int(seats.size()) - 1; // the player seats
    // Seats outside the ring, the dealer's among them, are refused, and so is the seat already in
    // the centre. Seat ids count from 1 but currentCenterPos from 0, hence the minus one.
    if (seatId < 1 || seatId > n || seatId - 1 == currentCenterPos)
        return;
    const int turn = ringTurn(n, currentCenterPos, seatId);
    QList<QPointF> places;
    // All places are noted before any seat moves, because the seats take over each other's places
    // and would otherwise read ones already changed.
    for (int i = 1; i <= n; ++i)
        places.append(localPosition(seats[i]));
    for (int i = 0; i < n; ++i) {
        XocDiaSeatView* seat = seats[i + 1];
        tween::killAll(seat);
        const int steps = std::abs(turn);
        if (isReconnected || steps == 0) {
            // The remainder in C++ can be negative, so n is added and the remainder taken again:
            // with n = 8, i = 0 and turn = -2 the result is place 6.
            setLocalPosition(seat, places[((i + turn) % n + n) % n]);
            continue;
        }
        QList<QPointF> path;
        // The path lists the places in between as well, so the seat follows the ring and does not
        // cut across the table: i = 0 and turn = -2 with n = 8 pass 7 and end at 6.
        for (int k = 1; k <= steps; ++k)
            path.append(places[((i + (turn > 0 ? k : -k)) % n + n) % n]);
        // The time is divided by the number of steps, so a long turn takes as long as a short one
        // and all seats arrive together.
        start(walkRing(seat, path, EffectConfigs::SeatTweenPositionTime / steps));
    }
    currentCenterPos = seatId - 1;
}

// Along the ring, one place after another.
Routine XocDiaMainView::walkRing(QPointer<XocDiaSeatView> seat, QList<QPointF> path, double leg)
{
    for (const QPointF& place : path) {
        // The seat is checked before each leg, since it may be destroyed while the previous one
        // runs.
        if (!seat)
            co_return;
        co_await tween::moveTo(seat, place, leg).ease(Ease::Linear);
    }
}

void XocDiaMainView::OnBtnSeatClicked(XocDiaSeatView* seat)
{
    const int index = seat->seatIndex();
    if (index == XDSeat::MASTER) {
        if (seat->player())
            return;
        DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                        .title = seat->isHouse() && !IsMasterRegisted
                                                     ? text("THONG_BAO", "The dealer's seat")
                                                     : LanguageManager::LoadKey("ANNOUNCEMENT"),
                                        .content = text("XOCDIA_ASK_TO_DEAL", "Đại gia có muốn đăng ký làm cái không?"),
                                        .okCallback = {this, [this] {
                                                           // Set as soon as the player agrees, not when the
                                                           // server replies; it changes the dialog's title
                                                           // until ResetTable clears it.
                                                           IsMasterRegisted = true;
                                                           LogManager::LogNormal("MasterRequest");
                                                           gameManager->MasterRequest(XDSeat::MASTER);
                                                       }}});
        return;
    }
    if (seat->player())
        return;
    LogManager::LogNormal("OnBtnSeatClicked " + QString::number(int(clientConfigs().Stage)));
    // A free seat means two things: a player who only watches sits down on it, while one who is
    // seated or dealing invites somebody to it.
    if (clientConfigs().Stage == UserStage::VIEW)
        gameManager->SeatJoin(index);
    else
        gameManager->InviteUser(index);
}

void XocDiaMainView::OnDoorClicked(int door)
{
    // Standing players may bet as well; just the dealer is kept out, and taps outside the Bet step
    // are logged and dropped.
    if (clientConfigs().Stage != UserStage::MASTER && m_currentStep == stepOf(Steps::Bet)) {
        gameManager->Bet(bottomBar->GetCurrentBet(), door);
        return;
    }
    LogManager::LogNormal(QString("ClientConfigs.Stage: %1, XocDiaMainView.Instance.CurrentStep: %2")
                              .arg(int(clientConfigs().Stage))
                              .arg(m_currentStep));
}

void XocDiaMainView::PlayerInfoPush(const INF0_Push& push)
{
    // The house's id is excluded because it would resolve to seat 0 and put this money on the
    // dealer's place.
    if (XocDiaSeatView* seat = GetSeatFromUserId(push.user.userId); seat && push.user.userId != XDHouse::userId)
        seat->UpdateMoney(push.user.money());
}

void XocDiaMainView::OnServerPushSuggestCash(const ServerMessage& push)
{
    DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                    .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = push.message,
                                    .okCallback = {this, [] { TopManager::ShowQuickCashIn(); }}});
}

void XocDiaMainView::PlayerStandResponse(const QList<Player>& players)
{
    // The side was stored when the button was tapped, as the list of players passed in here does
    // not tell it.
    standingPopup->ShowPlayers(players, isStandingLeft);
}

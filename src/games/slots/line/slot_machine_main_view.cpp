/*
 * Takes a slot machine from room entry through its spins to leaving. CallPlayRequest starts a spin
 * by sending a request or, in trial play, by picking a stored reply, and both ways meet in
 * SLOPlayResponse. From there a chain of routines turns the reels, shows the win and opens the
 * bonus, until CheckFreeSpin clears the round and starts the next free or automatic spin. isSpin
 * marks the time between and holds off bet changes and a second spin, while m_spin lets an old
 * line display notice a newer spin. The routines can outlast the view, so they test their pointer
 * again after waiting.
 */
#include "games/slots/line/slot_machine_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "engine/random.h"
#include "games/slots/bonus/slot_bonus_games.h"
#include "games/slots/line/try_play.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "network/line_slot_rules.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/win/top_effect.h"

namespace {

constexpr double busyResendDelay = 1;
constexpr double firstReelDelay = 0.5;
constexpr double autoReelDelay = 0.2;
constexpr double allLinesHold = 2;
constexpr double oneLineHold = 1;
constexpr double bigWinHold = 3;
constexpr double bannerSeconds = 3;
constexpr double soundFade = 0.5;

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

// The pictures of the symbols, by kind: "slo" has seven ordinary symbols, the others ten.
const QStringList sevenSymbols{"⭐", "🍒", "🍋", "🍊", "🍇", "🍉", "🔔", "💎", "🎁", "🌀", "💰"};
// The position in the list is the symbol's number, so the order matters: 1 is 🍒 in both lists, but
// 4 is 🍇 in the first and 🍑 here.
const QStringList tenSymbols{"⭐", "🍒", "🍋", "🍊", "🍑", "🍇", "🍉", "🍓", "🔔", "🍀", "💎", "🎁", "🌀", "💰"};

} // namespace

QString SlotMachineMainView::code() const
{
    return GameHelper::GetGameId(game());
}

QString SlotMachineMainView::pictureOf(int symbol, bool) const
{
    const QStringList& pictures = game() == GameEnum::SlotMachine ? sevenSymbols : tenSymbols;
    // A number outside the list gets the ❔ picture instead of reading past the end.
    return symbol >= 0 && symbol < pictures.size() ? "emoji/" + pictures[symbol] : "emoji/❔";
}

QQuickItem* SlotMachineMainView::effectOf(int symbol)
{
    const line_slot::Symbols kinds = line_slot::symbolsOf(code());
    // Ordinary symbols and numbers outside the machine's range have no effect, and the caller gets
    // null.
    if (kinds.kind(symbol) == line_slot::Kind::Ordinary || symbol < 0 || symbol >= kinds.count())
        return nullptr;
    Node* effect = effects.spawn(lineLayer);
    effect->setProperty("kind", int(kinds.kind(symbol)));
    // Remembered so that the next CallPlayRequest can return it to the pool.
    lstItemEffect << effect;
    return effect;
}

void SlotMachineMainView::AwakeView()
{
    SceneBase::AwakeView();
    // The service code depends on the game that the scene sets after construction, so the requests
    // are optionals filled here and not plain members.
    const QString serviceCode = code();
    enterApi.emplace(this, serviceCode);
    enterApi->handler.add(this, &SlotMachineMainView::SLOEnterResponse);
    reconnectApi.emplace(this, serviceCode);
    reconnectApi->handler.add(this, &SlotMachineMainView::SLOReconnectResponse);
    playApi.emplace(this, serviceCode);
    playApi->handler.add(this, &SlotMachineMainView::SLOPlayResponse);
    playApi->handlerError.add(this, &SlotMachineMainView::SLOPlayErrorResponse);
    // Built after playApi, which it is given by reference.
    playErrors.emplace(this, *playApi, busyResendDelay);
    bonus = findItem<SlotBonusGames>(this, "bonusGames");
    if (bonus)
        bonus->attach(this);
    // Releases the spin that CallPlayRequest marked, so that the bet controls and the spin button
    // work again.
    playErrors->onEnded.add(this, [this] {
        autoPlay.stop();
        isSpin = false;
        showAuto();
        showBets();
    });

    symbols.pictureOf = [this](int symbol, bool isFree) { return pictureOf(symbol, isFree); };
    symbols.effectOf = [this](int symbol) { return effectOf(symbol); };
    const int symbolCount = line_slot::symbolsOf(serviceCode).count();
    // Symbols 1 to 6 exist in both picture lists, so one loop serves every machine.
    QStringList strip;
    for (int symbol = 1; symbol <= 6; ++symbol)
        strip << pictureOf(symbol, false);
    for (ReelView* reel : lstReel.all()) {
        reel->setOwner(&symbols);
        reel->setProperty("stripPictures", strip);
        reel->RandomSymbols(symbolCount);
    }
    lstTryPlayResponse = tryPlayResponses(game());
    lineRenders.prepare(lineLayer, lstLineRender.size());

    payableView->setTable(serviceCode, [this](int symbol) { return pictureOf(symbol, false); });
    findChild<UIButton*>("paytable")->onClick.add(this, [this] { payableView->ShowDialog(); });
    selectLineView->onAccepted.add(this, &SlotMachineMainView::UpdateLineSelected);
    findChild<UIButton*>("playReal")->onClick.add(this, &SlotMachineMainView::OnBtnChoiThatClicked);
    findChild<UIButton*>("playTrial")->onClick.add(this, &SlotMachineMainView::OnBtnChoiThuClicked);
    tgMain->onClick.add(this, [this] { OnBtnRoomSelect(MoneyType::Main); });
    tgSecond->onClick.add(this, [this] { OnBtnRoomSelect(MoneyType::Second); });
    tgMain->setText(serverConfigs().Gold);
    tgSecond->setText(serverConfigs().Silver);
    findChild<UIButton*>("enterRoom")->onClick.add(this, &SlotMachineMainView::OnBtnAcceptRoomSelect);
    btnBet->onClick.add(this, &SlotMachineMainView::OnBtnBetClicked);
    btnLines->onClick.add(this, &SlotMachineMainView::OnBtnLineClicked);
    btnMaxLines->onClick.add(this, &SlotMachineMainView::OnBtnMaxLineClicked);
    tgSound->onClick.add(this, &SlotMachineMainView::OnBtnSoundClicked);
    btnPlay->onClick.add(this, &SlotMachineMainView::OnBtnPlayClicked);
    btnAutoPlay->onClick.add(this, &SlotMachineMainView::OnBtnAutoPlayClicked);
    btnTryPlay->onClick.add(this, &SlotMachineMainView::OnBtnPlayModeChangeClicked);
    findChild<UIButton*>("autoCounts")->onClick.add(this, [this] { bgAuto->setVisible(!bgAuto->isVisible()); });
    const std::pair<const char*, int> counts[] = {
        {"auto10", 10}, {"auto50", 50}, {"auto100", 100}, {"autoEndless", slot_spin::AutoPlay::endless}};
    for (const auto& [name, count] : counts)
        findChild<UIButton*>(name)->onClick.add(this, [this, count] { selectAutoCount(count); });
    // The click handlers run long after this method has returned, so they hold the key by value.
    const GameKey key{game(), gameIndex};
    txtPotValue->follow(key);
    findChild<UIButton*>("topPlayers")->onClick.add(this, [key] { TopManager::ShowTopHonor(key); });
    findChild<UIButton*>("topJackpot")->onClick.add(this, [key] { TopManager::ShowTopJP(key); });
    findChild<UIButton*>("history")->onClick.add(this, [key] { TopManager::ShowSlotGameHistory(key); });
    findChild<UIButton*>("leaveRoom")->onClick.add(this, &SlotMachineMainView::OnBtnCloseClicked);
    findChild<UIButton*>("backToLobby")->onClick.add(this, &SlotMachineMainView::OnBtnBackToLobby);
    // A notice comes before the record stores its amount, so the notice's own amount is the one to show.
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) { showBalances({{moneyType, amount}}); });
    // The spin, win and jackpot sounds use this group, and its name is built again from gameIndex
    // wherever one is played, stopped or muted. The forms must stay the same.
    AudioManager::defineGroup("Sound" + QString::number(gameIndex), bundleOf(game(), gameIndex));

    objChoiThuInfo->setVisible(m_isTryPlay);
    contentGame->setVisible(false);
    TrackingEvents::Instance().Track("Slot", true);
}

void SlotMachineMainView::onActivated()
{
    SceneBase::onActivated();
    // The picker, acceptedLines and CurrentBetLine have to agree: the first is what the player
    // sees, the second what is sent, the third what the stake is worked out from.
    selectLineView->SelectAllLine();
    acceptedLines = selectLineView->GetLinesSelected();
    CurrentBetLine = int(acceptedLines.size());
    freeSpinCount = 0;
    showFreeBadge({}, false);
    totalWin = 0;
    txtTotalWinValue->setText("0");
    showBalances();
    PushHandler::follow(txtPotValue, {game(), gameIndex}, [this](const SLOPot_Response& pot) { applyPot(pot); });
    // Cleared before ClearRound, whose showBets then keeps the spin button off until a room reply
    // arrives.
    roomData.reset();
    ClearRound();
    colourMarkers();
    panelSelectGameType->setVisible(true);
    panelSelectRoom->setVisible(false);
    DialogManager::ShowLoading(false);
    winUserGroup->setVisible(serverConfigs().IsShowWinUserMoney);
    showAuto();
    showMode();
}

void SlotMachineMainView::onDeactivated()
{
    AudioManager::fadePlaylistTo(1, soundFade);
    // Hiding the content also holds back spins: CallPlayRequest and CallTryPlay return while it is
    // not visible, so a routine still running after the player leaves starts no new one.
    contentGame->setVisible(false);
    isHasSound = true;
    tgSound->setOn(true);
    playErrors->drop();
    autoPlay.stop();
    SceneBase::onDeactivated();
}

// Room, currency and mode.

void SlotMachineMainView::OnBtnChoiThatClicked()
{
    totalWin = 0;
    txtTotalWinValue->setText("0");
    m_isTryPlay = false;
    showMode();
    panelSelectGameType->setVisible(false);
    panelSelectRoom->setVisible(true);
    // Comes after the room panel is shown, because showBalances fills that panel's amounts only
    // while it is visible.
    OnBtnRoomSelect(clientConfigs().BetType);
}

void SlotMachineMainView::OnBtnChoiThuClicked()
{
    m_isTryPlay = true;
    // Each start of trial play begins with a full purse.
    m_trialCoins = trialCoins;
    showMode();
    panelSelectGameType->setVisible(false);
    // Trial play still sits in a real room, of the main currency.
    m_moneyType = MoneyType::Main;
    enter();
}

void SlotMachineMainView::OnBtnRoomSelect(int moneyType)
{
    // Whatever is not the main currency counts as the second, so the field holds one of two
    // values.
    m_moneyType = moneyType == MoneyType::Main ? MoneyType::Main : MoneyType::Second;
    tgMain->setOn(m_moneyType == MoneyType::Main);
    tgSecond->setOn(m_moneyType != MoneyType::Main);
    showBalances();
}

void SlotMachineMainView::OnBtnAcceptRoomSelect()
{
    // The cover stays until applyRoom or handleErrorMessage lifts it.
    DialogManager::ShowScreenCover(true);
    enter();
}

void SlotMachineMainView::enter()
{
    enterApi->sendRequest(m_moneyType, QString::number(gameIndex));
}

void SlotMachineMainView::applyRoom(const SLO0_Response& reply, bool resetLevel)
{
    LogManager::LogError("SLOEnterResponse");
    txtWinUserMoney->setText(money(reply.winUserMoney));
    // Stored before showBets, which needs a room to enable the spin button, and before
    // showBalances and refreshPot, which show the state set here.
    roomData = reply;
    // Entering resets the bet level; a reconnect passes false to keep the player's choice.
    bets.set(reply.bets(), resetLevel);
    m_moneyType = reply.moneyType == MoneyType::Main ? MoneyType::Main : MoneyType::Second;
    panelSelectRoom->setVisible(false);
    contentGame->setVisible(true);
    DialogManager::ShowScreenCover(false);
    showBets();
    showBalances();
    refreshPot();
    // A spin here may end in a big win: the overlay's pictures are drawn on a thread now rather than when it shows.
    TopEffect::DrawAhead();
}

void SlotMachineMainView::SLOEnterResponse(const SLO0_Response& reply)
{
    applyRoom(reply, true);
    // A negative count is taken as no free spins.
    freeSpinCount = std::max(0, reply.freeCount);
    showFreeBadge("Free: " + QString::number(freeSpinCount), freeSpinCount > 0);
    // An open bonus game goes first. The free spins are not lost: their number is already in
    // freeSpinCount, where CheckFreeSpin finds it when called with 0.
    if (reply.miniGameInfo) {
        enterBonus(reply.miniGameInfo->id);
    } else if (freeSpinCount > 0 && !isSpin) {
        ShowReceiveMoney(LanguageManager::LoadKey("SLOT_AUTO_ROLL_FREE_SPIN"));
        CallPlayRequest(true);
    }
}

void SlotMachineMainView::CallReconnect()
{
    autoPlay.stop();
    showAuto();
    // Without a room there is nothing to join again, and only auto play is stopped.
    if (roomData)
        reconnectApi->sendRequest(roomData->roomId);
}

void SlotMachineMainView::SLOReconnectResponse(const SLO0_Response& reply)
{
    applyRoom(reply, false);
    freeSpinCount = std::max(0, reply.freeCount);
    // A spin whose reply was lost with the connection will never be answered.
    if (isSpin && isAwaitingReply) {
        // The spin is released before the free spin check below, which needs isSpin to be off. A
        // spin whose reply did arrive is left alone, since its routine reaches the end of the
        // round by itself.
        isAwaitingReply = false;
        playErrors->drop();
        stopPlay();
    }
    if (freeSpinCount > 0 && !isSpin) {
        // The badge counts what is left after the spin started here: with 3 free spins it reads
        // "Free: 2", and with 1 it is hidden.
        showFreeBadge("Free: " + QString::number(freeSpinCount - 1), freeSpinCount > 1);
        ShowReceiveMoney(LanguageManager::LoadKey("SLOT_AUTO_ROLL_FREE_SPIN"));
        CallPlayRequest(true);
    }
    // The state comes with this reply, so it is shown directly, while entry uses the id to ask for
    // it.
    if (reply.miniGameInfo)
        bonusState(*reply.miniGameInfo);
}

void SlotMachineMainView::handleErrorMessage(const QString& serviceCode, int type, const ErrorMessage& error)
{
    LogManager::LogError(QString("handleErrorMessage %1 type %2").arg(serviceCode).arg(type));
    DialogManager::ShowScreenCover(false);
    // For "slo" this error leads to a fresh entry under the cover, and the base class does not
    // hear of it. Other service codes take the next case, which goes back to the mode panel and
    // still passes the error on.
    if (type == 99 && serviceCode == "slo" && error.code == 1001) {
        DialogManager::ShowScreenCover(true);
        roomData.reset();
        enter();
        return;
    }
    if (type == 99 && error.code == 1001) {
        roomData.reset();
        stopPlay();
        leaveToPanel();
    }
    SceneBase::handleErrorMessage(serviceCode, type, error);
}

// Bets and lines.

bool SlotMachineMainView::canChangeBet() const
{
    // Free spins still owed hold the bet in place just as a running spin does.
    return !isSpin && freeSpinCount == 0;
}

void SlotMachineMainView::OnBtnBetClicked()
{
    if (m_isTryPlay) {
        DialogManager::ShowNotification("Can not change bet value in trial mode.");
        return;
    }
    if (!canChangeBet())
        return;
    bets.next();
    showBets();
    // The pot figures are kept per bet level, so a new level needs them drawn again.
    refreshPot();
}

void SlotMachineMainView::SlotConfigChangePush(const SlotConfigChange& change)
{
    if (!roomData || change.gameId != code())
        return;
    // The new prices go into roomData first, because bets() works out the levels from there; false
    // keeps the player's level.
    roomData->betConfig = change.totalBetConfig;
    roomData->oneLinePrices = change.oneLinePrices;
    bets.set(roomData->bets(), false);
    showBets();
}

Money SlotMachineMainView::stakeOfSpin() const
{
    // With an active total-bet configuration the level's price pays for the whole spin. Otherwise
    // it is the price of one line, so 1,000 on 20 lines stakes 20,000. Trial play is priced per
    // line whatever the room says.
    const bool isTotal = roomData && roomData->betConfig && roomData->betConfig->active;
    const Money levelPrice = m_isTryPlay ? trialPrice : price();
    return isTotal && !m_isTryPlay ? levelPrice : levelPrice * CurrentBetLine;
}

void SlotMachineMainView::showBets()
{
    const Money shownPrice = m_isTryPlay ? trialPrice : price();
    txtPricePerLine->setText(bets.isEmpty() && !m_isTryPlay ? "-" : money(shownPrice));
    txtTotalBet->setText(bets.isEmpty() && !m_isTryPlay ? "-" : money(stakeOfSpin()));
    txtCurrentLine->setText(QString::number(CurrentBetLine));
    // Trial play needs a room but no bet level, as its price is fixed.
    btnPlay->setInteractable(roomData && (m_isTryPlay || !bets.isEmpty()));
    btnBet->setInteractable(!bets.isEmpty());
}

void SlotMachineMainView::OnBtnLineClicked()
{
    if (canChangeBet())
        selectLineView->ShowDialog();
}

void SlotMachineMainView::UpdateLineSelected(const QList<int>& lines)
{
    // The lines are positions from 0, as sent with a play request and as matched against the
    // markers in colourMarkers.
    acceptedLines = lines;
    CurrentBetLine = int(lines.size());
    showBets();
    colourMarkers();
}

void SlotMachineMainView::OnBtnMaxLineClicked()
{
    if (isSpin)
        return;
    selectLineView->SelectAllLine();
    UpdateLineSelected(selectLineView->GetLinesSelected());
}

void SlotMachineMainView::colourMarkers()
{
    for (int line = 0; line < lstLineRender.size(); ++line)
        lstLineRender[line]->setProperty("isBet", acceptedLines.contains(line));
}

void SlotMachineMainView::OnBtnSoundClicked()
{
    isHasSound = !isHasSound;
    tgSound->setOn(isHasSound);
    // Two outputs follow the flag: the playlist fades, and the machine's own sound group is muted.
    AudioManager::fadePlaylistTo(isHasSound ? 1 : 0, soundFade);
    AudioManager::muteGroup("Sound" + QString::number(gameIndex), !isHasSound);
}

// Leaving.

void SlotMachineMainView::OnBtnCloseClicked()
{
    if (isSpin)
        return;
    // With no room to leave, no request is sent. The same exit runs with an empty User, which
    // leaveReply does not copy into the stored record.
    if (!roomData || roomData->roomId <= 0) {
        leaveReply(User());
        return;
    }
    // The machine stays on screen until the reply reaches leaveReply.
    roomMiniGameOutApi.sendRequest(roomData->roomId);
}

void SlotMachineMainView::leaveReply(const User& user)
{
    if (std::optional<User>& own = clientConfigs().User; own && !user.userId.isEmpty())
        own->UpdateUser(user);
    stopPlay();
    roomData.reset();
    leaveToPanel();
}

void SlotMachineMainView::leaveToPanel()
{
    panelSelectGameType->setVisible(true);
    panelSelectRoom->setVisible(false);
    contentGame->setVisible(false);
}

void SlotMachineMainView::OnBtnBackToLobby()
{
    // This way out does not wait for a reply: the scene change begins right after the request.
    if (roomData && roomData->roomId > 0)
        roomOutApi.sendRequest(roomData->roomId);
    SwitchScene(lobbyBundle, lobbyScene);
    StartLoadScene();
}

// Balances and labels.

QString SlotMachineMainView::currencyName() const
{
    return m_moneyType == MoneyType::Main ? serverConfigs().Gold : serverConfigs().Silver;
}

void SlotMachineMainView::showBalances(std::optional<std::pair<int, Money>> notice)
{
    // Every change of a balance comes here, the spins of the 3-reel windows above the machine too: what is out of
    // sight is left as it is, and is filled in when it is shown.
    const std::optional<User>& user = clientConfigs().User;
    // A notice replaces only the amount of its own currency. The other still comes from the
    // record, or reads 0 when there is no user.
    const auto shown = [&](int moneyType) -> QString {
        if (notice && notice->first == moneyType)
            return money(notice->second);
        return user ? money(user->balance(moneyType)) : "0";
    };
    if (panelSelectRoom->isVisible()) {
        txtSRMoney->setText(shown(MoneyType::Main));
        txtSRMoneyK->setText(shown(MoneyType::Second));
    }
    if (txtBalance->property("moneyType").toInt() != m_moneyType)
        txtBalance->setProperty("moneyType", m_moneyType);
    txtBalance->setText(shown(m_moneyType));
    // Trial coins are no currency: they show apart from the balance, under their own name.
    if (m_isTryPlay)
        txtTrialCoins->setText(LanguageManager::LoadKey("SLOT_TRIAL_PLAY") + ": " + money(m_trialCoins) + " " +
                               LanguageManager::LoadKey("SLOT_TRIAL_COINS"));
}

void SlotMachineMainView::showMode()
{
    objChoiThuInfo->setVisible(m_isTryPlay);
    btnTryPlay->setOn(m_isTryPlay);
    // Makes the QML bindings read isTryPlay again, so m_isTryPlay has to be set before showMode is
    // called.
    emit modeChanged();
    showBets();
    showBalances();
}

void SlotMachineMainView::showAuto()
{
    btnAutoPlay->setOn(autoPlay.isOn());
    txtAutoCount->setText(autoPlay.text());
    txtAutoCount->setVisible(autoPlay.isOn() && autoPlay.count() > 0);
}

void SlotMachineMainView::showFreeBadge(const QString& text, bool isShown)
{
    txtFreeSpinCount->setText(isShown ? text : QString());
    objFreeSpin->setVisible(isShown);
}

void SlotMachineMainView::UpdateCredits(const std::optional<UserResult>& user)
{
    std::optional<User>& own = clientConfigs().User;
    // A reply without a user, or no stored record, leaves the balances as they are.
    if (!user || !own)
        return;
    own->setMoney(user->money);
    own->setMoney_k(user->money_k);
}

void SlotMachineMainView::ShowReceiveMoney(const QString& message)
{
    scrollDialog->ShowReceiveMoney(message, bannerSeconds);
}

// The pot.

void SlotMachineMainView::applyPot(const SLOPot_Response& pot)
{
    // Kept, so that a change of bet level can show its figures without waiting for the next push.
    potData = pot;
    refreshPot();
}

void SlotMachineMainView::refreshPot()
{
    txtPotValue->setBetLevel(bets.index());
    if (!potData)
        return;
    // The lists may be shorter than the bet levels, and a level past their end shows 0.
    const int level = bets.index();
    txtLoseUserMoney->setText(level < potData->loseMoney.size() ? money(potData->loseMoney[level]) : "0");
    txtPotPosition->setText(level < potData->position.size() ? QString::number(potData->position[level]) : "0");
}

// Spinning.

void SlotMachineMainView::OnBtnPlayClicked()
{
    // While auto play is on, a press only stops it; the spin already running goes on to its end.
    if (autoPlay.isOn()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    if (!isSpin && roomData)
        CallPlayRequest(false);
}

void SlotMachineMainView::OnBtnAutoPlayClicked()
{
    if (autoPlay.isOn()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    selectAutoCount(slot_spin::AutoPlay::endless);
}

void SlotMachineMainView::selectAutoCount(int count)
{
    autoPlay.choose(count);
    bgAuto->setVisible(false);
    showAuto();
    // During a spin nothing starts here: the choice takes effect when CheckFreeSpin ends the round
    // and finds auto play on.
    if (!isSpin && roomData)
        CallPlayRequest(false);
}

void SlotMachineMainView::OnBtnPlayModeChangeClicked()
{
    // The toggle's state is read as the wanted mode. During a spin or auto play it is set back to
    // the mode in force, so that a round is not paid in one mode and settled in the other.
    const bool wanted = btnTryPlay->isOn();
    if (isSpin || autoPlay.isOn()) {
        btnTryPlay->setOn(m_isTryPlay);
        return;
    }
    m_isTryPlay = wanted;
    if (m_isTryPlay)
        m_trialCoins = trialCoins;
    showMode();
}

void SlotMachineMainView::despawnLines()
{
    lineRenders.hideAll();
}

void SlotMachineMainView::CallPlayRequest(bool freeSpin)
{
    // The exchange empties the member while the loop walks the old list, so an effect goes back to
    // the pool once. One that has been destroyed meanwhile reads as null and is passed over.
    for (const QPointer<QQuickItem>& effect : std::exchange(lstItemEffect, {}))
        if (effect)
            effects.despawn(effect);
    // Trial play turns off before the bet level check, which does not concern its fixed price.
    if (m_isTryPlay)
        return CallTryPlay();
    if (!contentGame->isVisible() || !roomData)
        return;
    // No bet level, or no line: nothing to stake.
    if (bets.isEmpty() || acceptedLines.isEmpty()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    txtWinValue->setText("0");
    if (bonus)
        bonus->offerDouble(false);
    // Set before the request goes out: isSpin refuses a second press, and isAwaitingReply tells a
    // reconnect that this spin has no answer yet.
    isSpin = true;
    isAwaitingReply = true;
    isFreeSpin = freeSpin;
    // showWinLines compares this with the number it was started with and ends its display when
    // they differ.
    ++m_spin;
    tweenWin.stop();
    despawnLines();
    showBets();
    playApi->sendRequest(QString::number(roomData->roomId), acceptedLines, bets.value());
}

void SlotMachineMainView::CallTryPlay()
{
    if (!contentGame->isVisible() || lstTryPlayResponse.isEmpty())
        return;
    if (acceptedLines.isEmpty()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    // With 20 lines at 1,000 a spin costs 20,000, so a full purse of 1,000,000 pays for 50 spins
    // without a win. A purse below the stake is filled before the stake is taken, so it does not
    // go negative.
    const Money stake = stakeOfSpin();
    if (m_trialCoins < stake)
        m_trialCoins = trialCoins; // the trial purse fills again
    txtWinValue->setText("0");
    // isAwaitingReply is not set, as nothing is sent and the reply is handled within this call.
    isSpin = true;
    ++m_spin;
    tweenWin.stop();
    despawnLines();
    // A copy, so the stored reply keeps its own win and lines for the next time it is drawn.
    SLO1_Response reply = lstTryPlayResponse[Random::Instance().between(0, int(lstTryPlayResponse.size()) - 1)];
    m_trialCoins -= stake;
    // The list was made for every line; the lines bet on now are what pays.
    const line_slot::Outcome outcome = line_slot::evaluate(code(), reply.results, acceptedLines, trialPrice);
    reply.win = outcome.win;
    reply.lineResults = outcome.lines;
    // Without a user in the reply, neither UpdateCredits nor creditWithoutView can carry a trial
    // result into the real balances.
    reply.user.reset();
    LogManager::LogNormal("Data Play: " + QString::fromUtf8(json::serialize(reply)));
    SLOPlayResponse(reply);
}

void SlotMachineMainView::SLOPlayResponse(const SLO1_Response& reply)
{
    playErrors->succeeded();
    isAwaitingReply = false;
    for (ReelView* reel : lstReel.all())
        reel->CloseExpandWild();
    // Counted when a reply arrives and not when a request is sent, so a failed request uses up no
    // automatic spin.
    autoPlay.counted();
    showAuto();
    if (!m_isTryPlay) {
        // The server's count replaces the stored one; nothing here counts free spins down.
        freeSpinCount = std::max(0, reply.freeCount);
        txtWinUserMoney->setText(money(reply.winUserMoney));
        // Only the stake is taken off now. The balances after the win follow in UpdateCredits, so
        // the figure does not give the result away while the reels turn.
        if (std::optional<User>& user = clientConfigs().User)
            user->setBalance(m_moneyType, reply.moneyAfterBet);
    } else {
        // CallTryPlay has already taken the stake from the trial purse, and this shows it.
        showBalances();
    }
    PlayerSession::Instance().start(spinRoutine(this, reply));
}

void SlotMachineMainView::SLOPlayErrorResponse(const ErrorMessage& error)
{
    playErrors->fail(error);
    // Read after fail() has dealt with the error. While the request is due to be sent again the
    // spin still counts as unanswered, so a reconnect can release it.
    isAwaitingReply = playErrors->isResending();
}

void SlotMachineMainView::stopPlay()
{
    isSpin = false;
    showBets();
}

void SlotMachineMainView::ClearRound()
{
    // Has to be off before showBets and before the next CallPlayRequest marks a new spin.
    isSpin = false;
    for (ReelView* reel : lstReel.all())
        reel->ClearEffect();
    showBets();
}

// A machine that is gone shows nothing more, but what the spin won is still the player's.
static void creditWithoutView(const SLO1_Response& reply)
{
    // Works on the stored record alone, since there is no view to call UpdateCredits on. A trial
    // reply has no user and credits nothing.
    std::optional<User>& user = clientConfigs().User;
    if (!reply.user || !user)
        return;
    user->setMoney(reply.user->money);
    user->setMoney_k(reply.user->money_k);
}

// The view and the reply come by value because the coroutine goes on after its caller has
// returned. The QPointer turns null when the view is destroyed.
Routine SlotMachineMainView::spinRoutine(QPointer<SlotMachineMainView> view, SLO1_Response reply)
{
    if (!view) {
        creditWithoutView(reply);
        co_return;
    }
    // Held outside the view, so that the sounds can be stopped after the wait even if the view is
    // gone.
    const QString sounds = "Sound" + QString::number(view->gameIndex);
    AudioManager::PlaySoundInGroup(sounds, "Spin");
    // Read once, so that stopping auto play during the spin does not change the timing already
    // given to the reels.
    const bool isAuto = view->autoPlay.isOn();
    const double spinTime = isAuto ? view->autoMultiplyTime : 1;
    const double step = isAuto ? autoReelDelay : firstReelDelay;
    double delay = 0;
    const int reels = view->lstReel.size();
    for (int reel = 0; reel < reels; ++reel) {
        delay = reel * step;
        view->lstReel[reel]->Spin(reply.results.value(reel), spinTime, delay, view->isFreeSpin);
    }
    // Waits for the last reel to start and turn, plus a pause. With five reels that is 1 + 2 + 1 =
    // 4 seconds by hand, and 0.2 + 0.8 + 0.2 = 1.2 seconds in auto play at the default
    // autoMultiplyTime.
    co_await seconds(spinTime + delay + 1 * (isAuto ? view->autoMultiplyTime : 1));
    AudioManager::stopGroup(sounds);
    if (!view) {
        creditWithoutView(reply);
        co_return;
    }
    co_await showWin(view, reply);
}

Routine SlotMachineMainView::showWin(QPointer<SlotMachineMainView> view, SLO1_Response reply)
{
    if (reply.win <= 0) {
        co_await showBonus(view, reply);
        co_return;
    }
    for (ReelView* reel : view->lstReel.all())
        reel->ClearEffect();
    // Started beside this routine and not awaited, so the lines are shown in turn while the win is
    // announced. The handle lets the next spin stop them.
    view->tweenWin = PlayerSession::Instance().start(showWinLines(view, reply.lineResults, view->m_spin));
    const Money linePrice = view->m_isTryPlay ? trialPrice : view->price();
    // The added space keeps this from being empty in trial play, so the big-win cases below can
    // use it to decide whether a banner goes with the overlay.
    const QString trial = view->m_isTryPlay ? LanguageManager::LoadKey("SLOT_TRIAL") + " " : QString();
    // A paid pot gets no effect here, as showBonus has one of its own for the jackpot. A win on a
    // hidden machine is not announced either.
    if (reply.payHu == 0 && view->contentGame->isVisible()) {
        switch (slot_spin::winSize(reply.win, linePrice, view->bigWinValue, view->superWinValue)) {
        case slot_spin::WinSize::Super:
            TopEffect::ShowTrungSieuLonEffect(reply.win);
            if (!trial.isEmpty())
                view->ShowReceiveMoney(trial + "+" + money(reply.win));
            co_await seconds(bigWinHold);
            break;
        case slot_spin::WinSize::Big:
            TopEffect::ShowTrungLonEffect(reply.win);
            if (!trial.isEmpty())
                view->ShowReceiveMoney(trial + "+" + money(reply.win));
            co_await seconds(bigWinHold);
            break;
        default:
            view->ShowReceiveMoney(
                trial + "Win " + QString::number(reply.lineResults.size()) + " Line\n+" + money(reply.win) + " " +
                (view->m_isTryPlay ? LanguageManager::LoadKey("SLOT_TRIAL_COINS") : view->currencyName()));
        }
    }
    // The hold of a big win is long enough for the view to be destroyed.
    if (!view) {
        creditWithoutView(reply);
        co_return;
    }
    view->txtWinValue->setText(money(reply.win));
    if (view->m_isTryPlay) {
        // A trial win goes back into the purse and stays out of totalWin, which adds up real wins
        // only.
        view->m_trialCoins += reply.win;
        view->showBalances();
    } else {
        view->totalWin += reply.win;
        view->txtTotalWinValue->setText(money(view->totalWin));
    }
    AudioManager::PlaySoundInGroup("Sound" + QString::number(view->gameIndex), "GetMoney");
    co_await seconds(view->pace());
    // CheckFreeSpin may have started the next spin by the time this returns, which is why isSpin
    // is tested before a double is offered.
    co_await showBonus(view, reply);
    if (!view) {
        creditWithoutView(reply);
        co_return;
    }
    if (!view->m_isTryPlay)
        view->UpdateCredits(reply.user);
    // A paid win may be doubled until the next spin; auto play and free spins go on at once.
    if (view->bonus && !view->m_isTryPlay && !view->isFreeSpin && !view->autoPlay.isOn() && reply.payHu == 0 &&
        reply.miniGameId.isEmpty() && reply.freeCount == 0 && !view->isSpin)
        view->bonus->offerDouble(true);
}

Routine SlotMachineMainView::showWinLines(QPointer<SlotMachineMainView> view, QList<LineResult> lines, int spin)
{
    if (!view) {
        co_return;
    }
    view->lineRenders.drawAll(view->lineLayer, view->lstReel.all(), lines,
                              [&](const LineResult& line) { return view->lstLineRender[line.lineId]; });
    co_await seconds(allLinesHold);
    // Nothing is hidden on this way out: the newer spin has already removed the old lines in
    // CallPlayRequest.
    if (!view || view->m_spin != spin) {
        co_return;
    }
    view->despawnLines();
    for (const LineResult& line : lines) {
        // Only a spin after this one ends the display: a big win's effect outlasts the lines shown together.
        if (!view || view->m_spin != spin) {
            co_return;
        }
        view->drawWinLine(line);
        for (int reel = 0; reel < view->lstReel.size() && reel < line.items.size(); ++reel) {
            // items gives the line's cell on each reel, and count says how many reels from the
            // first one pay. With a count of 3, reels 0 to 2 light up and the line is still drawn
            // across all five.
            if (SymbolView* cell = view->lstReel[reel]->cell(line.items[reel]); cell && reel < line.count) {
                cell->ShowEffectHighlight();
                cell->ShowEffectTween();
            }
        }
        co_await seconds(oneLineHold);
        if (!view) {
            co_return;
        }
        // Takes the highlight off before the next line is shown, so that cells of two lines are
        // not lit together.
        for (int reel = 0; reel < view->lstReel.size() && reel < line.items.size(); ++reel) {
            if (SymbolView* cell = view->lstReel[reel]->cell(line.items[reel]))
                cell->ClearEffect();
        }
        view->despawnLines();
    }
}

void SlotMachineMainView::drawWinLine(const LineResult& line)
{
    lineRenders.draw(lineLayer, lstReel.all(), line, lstLineRender[line.lineId]);
}

Routine SlotMachineMainView::showBonus(QPointer<SlotMachineMainView> view, SLO1_Response reply)
{
    if (!view) {
        co_return;
    }
    // The references point into this coroutine's own frame, which lasts across the waits. The view
    // can still turn null there, so it is tested before the call that follows a wait.
    const auto bonusOrFree = [&] {
        if (reply.miniGameId.isEmpty())
            view->CheckFreeSpin(reply.freeCount);
        else
            view->enterBonus(reply.miniGameId);
    };
    // While the view exists, each case ends in CheckFreeSpin or enterBonus. A new case must do so
    // too, or isSpin stays set and the machine takes no further spin.
    switch (reply.resultType) {
    case SLO1_Response::Jackpot:
        TopEffect::ShowPotEffect(reply.payHu);
        AudioManager::PlaySoundInGroup("Sound" + QString::number(view->gameIndex), "Jackpot");
        co_await seconds(bigWinHold);
        if (view)
            bonusOrFree();
        break;
    case SLO1_Response::Bonus:
        bonusOrFree();
        break;
    case SLO1_Response::FreeSpins:
        view->ShowReceiveMoney(formatText(LanguageManager::LoadKey("SLOT_GET_FREE_SPIN"), reply.freeCount));
        // The badge first shows the whole award. In real play CheckFreeSpin then takes off the
        // spin it starts: 5 reads "Free: 5", and a second later "Free: 4".
        view->showFreeBadge("Free: " + QString::number(reply.freeCount), true);
        co_await seconds(1);
        if (view)
            view->CheckFreeSpin(reply.freeCount);
        break;
    default:
        view->CheckFreeSpin(reply.freeCount);
    }
}

void SlotMachineMainView::CheckFreeSpin(int freeCount)
{
    // A caller without a count of its own passes 0, and the number from the last reply is used.
    if (freeCount == 0)
        freeCount = freeSpinCount;
    // Comes before any CallPlayRequest below: ClearRound turns isSpin off, and afterwards it would
    // unmark the spin just started.
    ClearRound();
    // Trial rounds play no free spins and go on only through auto play.
    if (m_isTryPlay)
        freeCount = 0;
    if (freeCount <= 0) {
        showFreeBadge({}, false);
        // This is where auto play passes from one spin to the next; free spins still owed are
        // played first.
        if (autoPlay.isOn())
            CallPlayRequest(false);
        return;
    }
    showFreeBadge("Free: " + QString::number(freeCount - 1), freeCount > 1);
    CallPlayRequest(true);
}

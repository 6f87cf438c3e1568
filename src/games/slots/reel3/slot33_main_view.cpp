/*
 * Runs one slot window from entering its room to settling a spin. The enter and reconnect replies
 * fill roomData and the bet levels, without which no spin starts. CallPlayRequest marks the spin
 * as running and sends it, playResponse puts the purse at its level after the bet and starts
 * spinRoutine, and endSpin frees the buttons again. With auto play on, spinRoutine then calls
 * CallPlayRequest for the next spin. Whatever differs between the families goes through
 * slotInterface.
 */
#include "games/slots/reel3/slot33_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/win/top_effect.h"

namespace {

constexpr double busyResendDelay = 0.5;
constexpr double reelDelay = 0.5;
constexpr double bigWinHold = 3;
constexpr double bannerSeconds = 3;
constexpr double lineHold = 1;
const QStringList pictures{"🍒", "🍋", "🍇", "🔔", "⭐", "💎", "💰", "", "", "", "🔴", "🔵", "🟢"};

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

} // namespace

QString Slot33MainView::pictureOf(int symbol) const
{
    // An index outside the list, such as -1 or 13, or one whose entry is blank gets the question
    // mark picture.
    return symbol >= 0 && symbol < pictures.size() && !pictures[symbol].isEmpty() ? "emoji/" + pictures[symbol]
                                                                                  : "emoji/❔";
}

// slotInterface comes before the calls to the server, since they are made with its code. The error
// handler names playErrors before it exists, which holds because the handler first runs when a
// request fails, long after playErrors is made.
void Slot33MainView::AwakeView()
{
    MiniGameSelect::AwakeView();
    slotInterface = SlotInterface::forFamily(m_family);
    slotInterface->attach(this);
    const QString code = slotInterface->code();
    enterApi.emplace(this, code);
    enterApi->handler.add(this, &Slot33MainView::enterResponse);
    reconnectApi.emplace(this, code);
    reconnectApi->handler.add(this, &Slot33MainView::reconnectResponse);
    stepPushApi.emplace(this, code);
    stepPushApi->handler.add(this, &Slot33MainView::stepPush);
    playApi.emplace(this, code);
    playApi->handler.add(this, &Slot33MainView::playResponse);
    playApi->handlerError.add(this, [this](const ErrorMessage& error) {
        playErrors->fail(error);
        // The spin is still awaited only while playErrors sends it again.
        m_isAwaitingReply = playErrors->isResending();
    });
    playErrors.emplace(this, *playApi, busyResendDelay);
    // Auto play stops before endSpin, because endSpin sets the buttons by autoPlay.isOn().
    playErrors->onEnded.add(this, [this] {
        autoPlay.stop();
        endSpin();
    });

    symbols.pictureOf = [this](int symbol, bool) { return pictureOf(symbol); };
    QStringList strip;
    for (int symbol = 0; symbol < symbolCount; ++symbol)
        strip << pictureOf(symbol);
    // For S34 the strip is ten pictures long: symbols 0 to 6, then 10 to 12.
    for (const int symbol : slotInterface->extraSymbols())
        strip << pictureOf(symbol);
    for (ReelView* reel : lstReel.all() + lstBonusReel.all()) {
        reel->setOwner(&symbols);
        reel->setProperty("stripPictures", strip);
        reel->RandomSymbols(symbolCount);
    }
    lineRenders.prepare(lineLayer, CurrentBetLine);
    for (int index = 0; index < lstBets.size(); ++index)
        lstBets[index]->onClick.add(this, [this, index] { OnBtnBetIndexClicked(index); });
    btnPlay->onClick.add(this, &Slot33MainView::OnBtnPlayClicked);
    btnAutoPlay->onClick.add(this, &Slot33MainView::OnBtnAutoPlayClicked);
    btnStopAutoPlay->onClick.add(this, &Slot33MainView::OnStopAutoPlayClicked);
    findChild<UIButton*>("s3AutoCounts")->onClick.add(this, [this] { bgAuto->setVisible(!bgAuto->isVisible()); });
    const std::pair<const char*, int> counts[] = {
        {"s3Auto10", 10}, {"s3Auto50", 50}, {"s3Auto100", 100}, {"s3AutoEndless", slot_spin::AutoPlay::endless}};
    for (const auto& [name, count] : counts)
        findChild<UIButton*>(name)->onClick.add(this, [this, count] { selectAutoCount(count); });
    // A family id that names no game falls back to Slot33, so the rankings, the pot and the sounds
    // still have a key.
    const GameKey key{GameHelper::GetGameEnumFromId(m_family).value_or(GameEnum::Slot33), gameIndex};
    findChild<UIButton*>("s3TopPlayers")->onClick.add(this, [key] { TopManager::ShowTopHonor(key); });
    findChild<UIButton*>("s3TopJackpot")->onClick.add(this, [key] { TopManager::ShowTopJP(key); });
    findChild<UIButton*>("s3History")->onClick.add(this, [key] { TopManager::ShowSlotGameHistory(key); });
    if (auto* close = findChild<UIButton*>("close"))
        close->onClick.add(this, &Slot33MainView::closeView);
    txtPotValue->follow(key);
    // spinRoutine builds this same group name to play and stop the sounds, so the two must change
    // together.
    AudioManager::defineGroup("Slot33" + QString::number(gameIndex),
                              GameHelper::GetGameAssetBundleName(key.game, gameIndex));
    bgAuto->setVisible(false);
    showBets();
    showAuto();
}

void Slot33MainView::onActivated()
{
    TrackingEvents::Instance().Track("SlotMini", true);
    MiniGameSelect::onActivated();
    enterApi->sendRequest(MoneyType::Main, QString::number(gameIndex));
    txtWinUserMoney->setVisible(serverConfigs().IsShowWinUserMoney);
    TopEffect::DrawAhead(); // for a big win, ahead of its first frame
    // A spin whose reply was lost while the window was away will not be answered.
    if (m_isSpinning && m_isAwaitingReply && !playErrors->isResending()) {
        m_isAwaitingReply = false;
        endSpin();
    }
}

// A spin whose reply has come is left to run: PlayerSession drives spinRoutine, which still
// credits the purse and calls endSpin while the window is hidden. With auto play stopped here, it
// sends no further spin.
void Slot33MainView::onDeactivated()
{
    autoPlay.stop();
    showAuto();
    lineRenders.hideAll();
    slotInterface->onHidden();
    MiniGameSelect::onDeactivated();
}

void Slot33MainView::CallReconnect()
{
    if (roomData)
        reconnectApi->sendRequest(roomData->roomId);
}

void Slot33MainView::enterResponse(const SL3_0_Response& reply)
{
    roomData = reply;
    bets.set(reply.bets(), false);
    showBets();
    slotInterface->onRoomInfo(reply, bets.index());
}

void Slot33MainView::reconnectResponse(const SL3_0_Response& reply)
{
    roomData = reply;
    bets.set(reply.bets(), false);
    showBets();
    // A spin whose reply came before the reconnect is no longer awaited, and spinRoutine ends it.
    // Only one still waiting is given up here.
    if (m_isSpinning && m_isAwaitingReply) {
        m_isAwaitingReply = false;
        playErrors->drop();
        endSpin();
    }
}

void Slot33MainView::stepPush(const SL3_4_Push& push)
{
    if (slot_spin::isRoundOf(push.roundId, gameIndex))
        txtRoundId->setText(slot_spin::shownRoundId(push.roundId));
}

void Slot33MainView::configPush(const SlotConfigChange& change)
{
    // roomData is tested first: cnfPushApi exists from construction, before AwakeView has made
    // slotInterface, and roomData is filled only after that.
    if (!roomData || change.gameId != slotInterface->requireGameId())
        return;
    roomData->betConfig = change.totalBetConfig;
    roomData->oneLinePrices = change.oneLinePrices;
    bets.set(roomData->bets(), false);
    showBets();
    slotInterface->onConfigChanged(change, bets.index());
}

void Slot33MainView::showBets()
{
    const QList<int>& levels = bets.levels();
    for (int index = 0; index < lstBets.size(); ++index) {
        // A button without a level gets -1: with three levels, those at index 3 and 4.
        lstBets[index]->SetUpView(index < levels.size() ? levels[index] : -1);
        lstBets[index]->SetSelected(index == bets.index());
    }
    // The button keeps this state until showBets runs again, so a change to m_isSpinning or
    // autoPlay shows only after that call.
    btnPlay->setInteractable(roomData && !bets.isEmpty() && !m_isSpinning && !autoPlay.isOn());
    txtPotValue->setBetLevel(bets.index());
}

void Slot33MainView::showAuto()
{
    btnAutoPlay->setVisible(!autoPlay.isOn());
    btnStopAutoPlay->setVisible(autoPlay.isOn());
    txtAutoCount->setText(autoPlay.text());
}

void Slot33MainView::OnBtnBetIndexClicked(int index)
{
    bets.setIndex(index);
    showBets();
    slotInterface->ChangeBetPriceIndex(bets.index());
}

void Slot33MainView::OnBtnPlayClicked()
{
    if (!autoPlay.isOn() && !m_isSpinning && roomData)
        CallPlayRequest();
}

void Slot33MainView::selectAutoCount(int count)
{
    autoPlay.choose(count);
    bgAuto->setVisible(false);
    showAuto();
    // While a spin is running the choice is only stored, and spinRoutine goes on with it when that
    // spin ends.
    if (!m_isSpinning && roomData)
        CallPlayRequest();
}

void Slot33MainView::OnBtnAutoPlayClicked()
{
    // An open panel takes the click: it closes, and auto play neither starts nor stops.
    if (bgAuto->isVisible()) {
        bgAuto->setVisible(false);
        return;
    }
    if (autoPlay.isOn()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    selectAutoCount(slot_spin::AutoPlay::endless);
}

void Slot33MainView::OnStopAutoPlayClicked()
{
    bgAuto->setVisible(false);
    autoPlay.stop();
    showAuto();
    showBets();
}

void Slot33MainView::closeView()
{
    if (roomData && roomData->roomId > 0)
        roomOutApi.sendRequest(roomData->roomId);
    HideDialog();
}

void Slot33MainView::CallPlayRequest()
{
    // spinRoutine also comes here between auto spins, when the window may have been hidden
    // meanwhile. Auto play then ends instead of trying again.
    if (!isActive() || !roomData || bets.isEmpty()) {
        autoPlay.stop();
        showAuto();
        return;
    }
    m_isSpinning = true;
    m_isAwaitingReply = true;
    // The new number makes showWinLines of the spin before stop at its next line.
    ++m_spin;
    lineRenders.hideAll();
    clearCells();
    QList<int> lines;
    for (int line = 0; line < CurrentBetLine; ++line)
        lines << line;
    m_sentBet = bets.value();
    // Called after m_isSpinning is set, so that the spin and its disabled button go together.
    showBets();
    playApi->sendRequest(QString::number(roomData->roomId), lines, bets.value());
}

void Slot33MainView::playResponse(const SL3_1_Response& reply)
{
    playErrors->succeeded();
    m_isAwaitingReply = false;
    txtWinUserMoney->setText(money(reply.winUserMoney));
    // Only the bet leaves the purse now. Crediting the win here would give the result away before
    // the reels land.
    if (std::optional<User>& user = clientConfigs().User)
        user->setMoney(reply.moneyAfterBet);
    autoPlay.counted();
    showAuto();
    // isOn() is read after this spin has been counted, and spinRoutine keeps that value for all
    // its timing.
    PlayerSession::Instance().start(spinRoutine(this, reply, m_sentBet, autoPlay.isOn()));
}

void Slot33MainView::clearCells()
{
    for (ReelView* reel : lstReel.all())
        reel->ClearEffect();
}

void Slot33MainView::endSpin()
{
    m_isSpinning = false;
    showBets();
    showAuto();
}

// Plays the reels, then the win, then the pot. The window may go away during a wait, so view is
// tested again before it is next used, and every way out credits the purse.
Routine Slot33MainView::spinRoutine(QPointer<Slot33MainView> view, SL3_1_Response reply, Money bet, bool isAuto)
{
    // Sets the balances the reply gives rather than adding the win to the purse. The captured
    // reply is the routine's own copy, so it stays valid across the waits.
    const auto credit = [&reply] {
        if (std::optional<User>& user = clientConfigs().User; user && reply.user) {
            user->setMoney(reply.user->money);
            user->setMoney_k(reply.user->money_k);
        }
    };
    if (!view) {
        credit();
        co_return;
    }
    const QString sounds = "Slot33" + QString::number(view->gameIndex);
    AudioManager::PlaySoundInGroup(sounds, "Spin");
    const double spinTime = isAuto ? view->autoMultiplyTime : 1;
    const int reels = view->lstReel.size();
    // Three reels get delays of 0, 0.5 and 1 second, and one missing from the results gets an
    // empty list.
    for (int reel = 0; reel < reels; ++reel)
        view->lstReel[reel]->Spin(reply.results.value(reel), spinTime, reel * reelDelay, false);
    view->slotInterface->onResultSpined(reply, spinTime, view->bets.index());
    // With three reels this is 1 + 2 * 0.5 + 1 = 3 seconds by hand, and 0.2 + 1 + 1 = 2.2 in auto
    // play.
    co_await seconds(spinTime + (reels - 1) * reelDelay + 1);
    AudioManager::stopGroup(sounds);
    if (!view) {
        credit();
        co_return;
    }
    if (reply.win > 0) {
        view->clearCells();
        PlayerSession::Instance().start(showWinLines(view, reply.lineResults, view->m_spin));
        // A pot win skips these effects, as ShowPotEffect follows below. A hidden window skips
        // them too, but its spin still runs to the end.
        if (view->isActive() && reply.payHu == 0) {
            switch (slot_spin::winSize(reply.win, bet, view->bigWinValue, view->superWinValue)) {
            case slot_spin::WinSize::Super:
                TopEffect::ShowTrungSieuLonEffect(reply.win);
                co_await seconds(bigWinHold);
                break;
            case slot_spin::WinSize::Big:
                TopEffect::ShowTrungLonEffect(reply.win);
                co_await seconds(bigWinHold);
                break;
            default:
                view->popUpReceiveMoney->ShowReceiveMoney("+" + money(reply.win) + " " + serverConfigs().Gold,
                                                          bannerSeconds);
            }
        }
        // showWinLines runs beside this wait. Three lines need three seconds, but an auto spin
        // goes on after 0.2, and the next CallPlayRequest hides the line on show.
        co_await seconds(isAuto ? 0.2 : 1);
    }
    if (reply.payHu > 0) {
        TopEffect::ShowPotEffect(reply.payHu);
        co_await seconds(bigWinHold);
    }
    // Comes before the test of view, since the purse must be settled even if the window closed
    // during the effects.
    credit();
    if (!view) {
        co_return;
    }
    // Must come before CallPlayRequest, or it would clear the mark of the spin just sent.
    view->endSpin();
    if (view->autoPlay.isOn())
        view->CallPlayRequest();
}

// Shows the lines one at a time. The spin argument is the number they belong to, and once m_spin
// has moved on the rest are left out.
Routine Slot33MainView::showWinLines(QPointer<Slot33MainView> view, QList<LineResult> lines, int spin)
{
    for (const LineResult& line : lines) {
        if (!view || view->m_spin != spin) {
            co_return;
        }
        // A line that is not drawn is passed over without its second of waiting.
        if (!view->lineRenders.draw(view->lineLayer, view->lstReel.all(), line))
            continue;
        // items names the cell the line crosses on each reel, so it needs an entry for every reel.
        for (int reel = 0; reel < view->lstReel.size(); ++reel)
            view->lstReel[reel]->cell(line.items[reel])->ShowEffectHighlight();
        co_await seconds(lineHold);
        if (!view) {
            co_return;
        }
        view->clearCells();
        view->lineRenders.hideAll();
    }
}

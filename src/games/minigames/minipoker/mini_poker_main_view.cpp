/*
 * Plays mini poker in a loop: a click sends the bet, PKMBetResponse starts revealResult, and its
 * end calls endPlay, which bets again while auto spin is on. m_canPlay is the lock of that loop,
 * taken by the click and released by endPlay, by an empty hand or when playErrors gives up. After
 * an enter reply, waitForOpenPlay also holds play back until a step push has set isCanPlayPush.
 * showChoices draws the buttons from these fields and has to follow each change.
 */
#include "games/minigames/minipoker/mini_poker_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "games/minigames/minipoker/mini_poker_history.h"
#include "hub/top_manager.h"
#include "ui/language_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/win/top_effect.h"

namespace {

constexpr double enterCheckInterval = 0.5;
constexpr double cardInterval = 0.1;
constexpr double fadeTime = 0.3;
constexpr double bannerTime = 3;
constexpr double bannerWait = 2;
constexpr auto spinSounds = "MiniPokerSpin";

// Auto spin plays faster.
struct Pace {
    double strip, beforeResult, resultHold;
};
constexpr Pace fast{0.6, 0.5, 0.4};
constexpr Pace slow{2, 2.5, 2};

} // namespace

void MiniPokerMainView::AwakeView()
{
    // Toggle n stands for stake n of moneyBet, so the screen may have at most three of them.
    for (int level = 0; level < levels.size(); ++level) {
        levels[level]->setText(StringClass::FormatMoney(moneyBet[size_t(level)]));
        levels[level]->onClick.add(this, [this, level] { OnBtnSelectBetIndexClicked(level); });
    }
    tgMain->setText(serverConfigs().Gold);
    tgSecond->setText(serverConfigs().Silver);
    tgMain->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Main); });
    tgSecond->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Second); });
    tgAuto->onClick.add(this, &MiniPokerMainView::OnBtnAutoSpinClicked);
    btnPlay->onClick.add(this, &MiniPokerMainView::OnBtnPlayClicked);
    btnTop->onClick.add(this, [] { TopManager::ShowTopHonor({GameEnum::PokerMini}); });
    Screens::bind(btnHistory, ScreenName::gameHistory, miniPokerHistory());
    // When playErrors gives up, no reveal will come to unlock play, so it is done here. Auto spin
    // stops first, so no further bet follows by itself.
    playErrors.onEnded.add(this, [this] {
        StopAutoPlay();
        m_canPlay = true;
        showChoices();
    });
    // The record may not hold the amount yet.
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int type) {
        // The label shows one currency at a time, so amounts of the other one are passed over.
        if (type == moneyType)
            txtBalance->setText(StringClass::FormatFormMoney(amount));
    });
    AudioManager::defineGroup(spinSounds, "minipoker");

    txtPot->follow({GameEnum::PokerMini}, PotMatch::ByGame);
    txtWinUserMoney->setVisible(false);
    groupResult->setOpacity(0);
    for (CardView* card : lstCardView.all())
        card->showBack();
    showChoices();
}

void MiniPokerMainView::onActivated()
{
    TrackingEvents::Instance().Track("MiniPoker", true);
    MiniGameSelect::onActivated();
    sendEnter();
    showBalance();
}

void MiniPokerMainView::onDeactivated()
{
    // Nothing is bet while the window is closed: auto spin ends, and a play that waits to be sent again is dropped.
    StopAutoPlay();
    playErrors.drop();
    MiniGameSelect::onDeactivated();
}

void MiniPokerMainView::CallReconnect()
{
    // Cleared before entering, so that play waits for a step push that comes after the reconnect
    // instead of relying on an earlier one.
    isCanPlayPush = false;
    sendEnter();
}

void MiniPokerMainView::OnBtnPlayClicked()
{
    // The bet needs infoK for its room id. The isActive test keeps auto spin from betting in a
    // hidden window.
    if (!m_canPlay || !roomInfo || !roomInfo->infoK || !isActive())
        return;
    m_canPlay = false;
    // A bet uses up the signal that play is open, so an enter reply that arrives during the play
    // waits for a new one.
    isCanPlayPush = false;
    showChoices();
    pkmBetApi.sendRequest(roomInfo->infoK->roomId, currentBetValue, moneyType);
}

void MiniPokerMainView::OnBtnAutoSpinClicked()
{
    if (autoPlay.isOn())
        autoPlay.stop();
    else
        autoPlay.choose(AutoPlay::endless);
    showChoices();
    // If a play is still running, this returns at once and endPlay sends the next bet when the
    // result is over.
    if (autoPlay.isOn())
        OnBtnPlayClicked();
}

void MiniPokerMainView::StopAutoPlay()
{
    autoPlay.stop();
    showChoices();
}

void MiniPokerMainView::OnBtnSelectBetIndexClicked(int level)
{
    // Index, stake and pot level change together. Out-of-range levels are pulled in: -1 selects
    // 1000 and 7 selects 10000.
    currentBetIndex = std::clamp(level, 0, int(moneyBet.size()) - 1);
    currentBetValue = moneyBet[size_t(currentBetIndex)];
    txtPot->setBetLevel(currentBetIndex);
    showChoices();
}

void MiniPokerMainView::OnBtnSelectBetClicked(Money stake)
{
    const auto known = std::ranges::find(moneyBet, stake);
    // A stake that is not on offer selects the third level: 5000 gives index 1, but 7000 gives
    // index 2.
    OnBtnSelectBetIndexClicked(known == moneyBet.end() ? 2 : int(known - moneyBet.begin()));
}

void MiniPokerMainView::SwitchMoneyType(int type)
{
    // exchange stores the new type before the broadcast, which the listener set in AwakeView needs
    // to accept the amount. It returns the old type, so choosing the same currency again
    // broadcasts nothing.
    if (std::exchange(moneyType, type) != type && clientConfigs().User)
        Broadcast::UpdateUserMoney(clientConfigs().User->balance(type), type);
    showChoices();
    showBalance();
}

void MiniPokerMainView::showChoices()
{
    for (int level = 0; level < levels.size(); ++level)
        levels[level]->setOn(level == currentBetIndex);
    tgMain->setOn(moneyType == MoneyType::Main);
    tgSecond->setOn(moneyType != MoneyType::Main);
    tgAuto->setOn(autoPlay.isOn());
    btnPlay->setInteractable(m_canPlay && roomInfo && roomInfo->infoK);
}

void MiniPokerMainView::showBalance()
{
    txtBalance->setProperty("moneyType", moneyType);
    if (const std::optional<User>& user = clientConfigs().User)
        txtBalance->setText(StringClass::FormatFormMoney(user->balance(moneyType)));
}

void MiniPokerMainView::PKMEnterResponse(const PKM0_Response& reply)
{
    roomInfo = reply;
    // A newer enter reply replaces the wait of the one before, so only one wait can unlock play.
    m_enterWait.stop();
    m_enterWait = start(waitForOpenPlay());
    showChoices();
}

Routine MiniPokerMainView::waitForOpenPlay()
{
    co_await until([this] { return isCanPlayPush; }, enterCheckInterval);
    // A result that is being shown unlocks play by itself when it ends.
    if (m_isRevealing || playErrors.isResending())
        co_return;
    m_canPlay = true;
    showChoices();
    if (autoPlay.isOn())
        OnBtnPlayClicked();
}

void MiniPokerMainView::PKMStepPush(const PKM2_Push& push)
{
    txtWinUserMoney->setVisible(serverConfigs().IsShowWinUserMoney);
    txtWinUserMoney->setText(QString::number(push.winUserMoney));
    // Step 0 opens play; other steps leave the flag as it is.
    if (push.step.index == 0)
        isCanPlayPush = true;
}

void MiniPokerMainView::PKMBetResponse(const PKM3_Response& reply)
{
    playErrors.succeeded();
    // Without cards there is nothing to reveal, and so no endPlay to release the lock.
    if (reply.cards.isEmpty()) {
        m_canPlay = true;
        showChoices();
        return;
    }
    if (std::optional<User>& user = clientConfigs().User; user && reply.moneyAfterBet)
        user->setBalance(reply.moneyType, *reply.moneyAfterBet);
    m_result.stop();
    m_isRevealing = true;
    autoPlay.counted();
    // The pace is fixed here for the whole reveal; switching auto spin meanwhile changes only what
    // follows it.
    m_result = PlayerSession::Instance().start(revealResult(this, reply, autoPlay.isOn()));
}

void MiniPokerMainView::spinCard(int position, const Card& card, bool isFast)
{
    CardView* view = lstCardView[position];
    if (!view)
        return;
    // A card that is not active takes its face at once, without a spin routine.
    if (view->isActive())
        view->start(view->spinTo(card, isFast ? fast.strip : slow.strip));
    else
        view->SetCardImage(card);
}

Routine MiniPokerMainView::revealResult(QPointer<MiniPokerMainView> view, PKM3_Response reply, bool isFast)
{
    const Pace pace = isFast ? fast : slow;
    AudioManager::PlaySoundInGroup(spinSounds, "Spin");
    for (int i = 0; i < reply.cards.size() && view; ++i) {
        // An unreadable card becomes a default Card, so its position still spins and the timing
        // stays the same.
        view->spinCard(i, Card::fromWire(reply.cards[i]).value_or(Card()), isFast);
        co_await seconds(cardInterval);
    }
    co_await seconds(pace.beforeResult);
    AudioManager::stopGroup(spinSounds);

    // Result 0 shows picture 1 and -1 shows picture 0. A number beyond the pictures hides them
    // all.
    const int picture = reply.result + 1;
    if (view) {
        for (int i = 0; i < view->lstResult.size(); ++i)
            view->lstResult[i]->setVisible(i == picture);
        tween::fadeTo(view->groupResult, 1, fadeTime);
    }
    // The fade-in is part of this wait, so the picture stands at full strength for resultHold.
    co_await seconds(fadeTime + pace.resultHold);
    if (view)
        tween::fadeTo(view->groupResult, 0, fadeTime);
    co_await seconds(fadeTime);

    if (std::optional<User>& user = clientConfigs().User; user && reply.user) {
        user->setMoney(reply.user->money);
        user->setMoney_k(reply.user->money_k);
    }
    if (view && view->isActive() && reply.userReceived > 0) {
        view->PopUpReceiveMoney_->ShowReceiveMoney("+" + StringClass::FormatFormMoney(reply.userReceived), bannerTime);
        // Shorter than the banner's 3 s, so the next auto spin can start while the banner is still
        // up.
        co_await seconds(bannerWait);
    }
    if (reply.payHu > 0)
        TopEffect::ShowPotEffect(reply.payHu);
    if (view) {
        // Must be cleared before endPlay, which may already send the next bet.
        view->m_isRevealing = false;
        view->endPlay();
    }
}

void MiniPokerMainView::endPlay()
{
    m_canPlay = true;
    showChoices();
    if (autoPlay.isOn())
        OnBtnPlayClicked();
}

#include "hub/launcher/mini_game_launcher.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/player_session.h"
#include "hub/top_manager.h"
#include "ui/front_stack.h"

namespace {

// The table shows the dice first.
constexpr double resultDelay = 5;
constexpr int specialOffersTab = 1;

} // namespace

void MiniGameLauncher::AwakeView()
{
    // In the one stack of what taps open, so that what is opened after the launcher covers it.
    FrontStack::adopt(this);
    btnMiniGame->setVisible(menu->hasGames());
    btnMiniGame->onClick.add(menu.get(), &DragMiniGameView::Open);
    menu->onActiveChange.add(this, [this](bool isShown) { buttons->setVisible(!isShown); });
    btnHeoVang->setVisible(Screens::has(ScreenName::heoVang));
    btnHeoVang->onClick.add(this, &TopManager::ShowHeoVang);
    btnOffer->onClick.add(this, &MiniGameLauncher::OnBtnOfferClicked);
    m_countdown.onTick.add(this, &MiniGameLauncher::showTimeLeft);
    PlayerSession::Instance().onEnded.add(this, &MiniGameLauncher::onLoggedOut);
}

void MiniGameLauncher::ShowBtnMiniGame(bool isShow)
{
    // The lobby shows it, not a tap: beneath whatever is open, such as the window that opens by itself at login,
    // whose side buttons it would cover and take the taps of.
    if (isShow && !dock->isVisible())
        FrontStack::bring(this, FrontStack::reserve(FrontStack::Beneath));
    dock->setVisible(isShow);
    const std::optional<HTTPConfig>& webConfig = serverConfigs().WebConfig;
    btnOffer->setVisible(webConfig && webConfig->offer && Screens::has(ScreenName::offers));
    if (isShow)
        remainOfferApi.sendRequest();
    else
        menu->ForceHide();
    if (!isRoomEnter)
        SendRequestEnterRoom();
}

void MiniGameLauncher::SendRequestEnterRoom()
{
    isRoomEnter = false;
    if (clientConfigs().User && Games::has({GameEnum::TaiXiu}))
        enterApi.sendRequest(TXMRoomId::Kim);
}

void MiniGameLauncher::onLoggedOut()
{
    isRoomEnter = false;
    dock->setVisible(false);
    menu->ForceHide();
    lbOfferTime.DisableTimer();
    m_countdown.stop();
    showTimers(false);
    objShowResult->setOpacity(0);
}

void MiniGameLauncher::OnBtnOfferClicked()
{
    if (clientConfigs().User)
        TopManager::ShowOffer(specialOffersTab);
}

void MiniGameLauncher::onOfferTime(const OFR1_Response& offer)
{
    lbOfferTime.SetTimer(offer.time_stamp, [this] { remainOfferApi.sendRequest(); }, {});
    // Only the offer's reply sets its text: a time to count, or nothing.
    lbOfferTime->setOpacity(lbOfferTime->text().isEmpty() ? 0 : 1);
}

void MiniGameLauncher::onEntered(const TXM0_Response& room)
{
    isRoomEnter = true;
    followStep(room.step);
    if (room.step.state == TXMState::Pay && room.result.size() == 3)
        showResult(std::accumulate(room.result.begin(), room.result.end(), qint64(0)) >= TXMSide::leastBigSum);
}

void MiniGameLauncher::onStep(const TXM2_Push& push)
{
    // The game's window may have entered the other room on the same connection.
    if (push.roomId == TXMRoomId::KimKhoa)
        return;
    followStep(push.step);
    if (push.step.state == TXMState::Balance)
        showTimers(false);
}

void MiniGameLauncher::onPay(const TXM5_Push& push)
{
    if (push.roomId != TXMRoomId::KimKhoa)
        dock->after(resultDelay, [this, isTai = push.bigOrSmall == TXMSide::Big] { showResult(isTai); });
}

void MiniGameLauncher::onEventNotice(const TXM10_Push& notice)
{
    objItemGameLN->setVisible(notice.type == LongLanNotifyType::Going);
    objLauncherEffectLN->setVisible(notice.type == LongLanNotifyType::Going);
}

void MiniGameLauncher::followStep(const TXMStep& step)
{
    if (step.state == TXMState::Bet)
        objShowResult->setOpacity(0);
    else if (step.state != TXMState::NewRound)
        return;
    showTimers(true);
    m_countdown.restart(step);
}

void MiniGameLauncher::showTimeLeft(int seconds)
{
    const QString text = QString::number(seconds).rightJustified(2, u'0');
    txtTimer1->setText(text);
    txtTimer2->setText(text);
}

void MiniGameLauncher::showTimers(bool isShow)
{
    txtTimer1->setVisible(isShow);
    txtTimer2->setVisible(isShow);
}

void MiniGameLauncher::showResult(bool isTai)
{
    objTai->setOpacity(isTai ? 1 : 0);
    objXiu->setOpacity(isTai ? 0 : 1);
    objShowResult->setOpacity(1);
}

/*
 * Drives the tile lobby through its two faces, one for a visitor and one for a player, chosen by
 * whether loggedInUser() holds a user. AwakeView wires the buttons and the user broadcast,
 * StartView picks the first face and sends the first requests, and refreshForUser changes faces
 * later with a slide of the logged-in panel. showPlayer and showVisitor are counterparts over the
 * same panels, badges and mini-game launcher, so a change to one usually concerns the other. VIP
 * points come by reply, go into the shared user record and reach the label through the broadcast.
 */
#include "views/lobby/tile/lobby_main_view.h"

#include "config/client_configs.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "hub/launcher/mini_game_launcher.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/sound/audio_manager.h"
#include "views/common/cash_in_view.h"
#include "views/lobby/rooms/room_admission.h"
#include "views/lobby/tile/lobby_buttons.h"

namespace {

constexpr QPointF panelAway{0, 144};
constexpr double slideDelay = 0.3;
constexpr double slideTime = 0.3;
constexpr double zodiacDelay = 1;

} // namespace

// SceneBase::AwakeView is left out: this lobby does not answer the server's ping pushes.
void LobbyMainView::AwakeView()
{
    DialogManager::ShowLoading(false);
    bindButtons();
    showSoundSwitch();
    showVipPoint();
    btnShop->setText(CashInView::cashInText());
    // Keeps both texts in step with later changes to the user, such as the one OnVipPointResponse
    // broadcasts.
    Broadcast::RegisterUpdateUserInfo(this, [this] {
        showVipPoint();
        btnShop->setText(CashInView::cashInText());
    });
    // showRooms hides the game area when it opens the card rooms; without this, closing them would
    // leave neither on screen.
    objLobbyCard->onClosed.add(this, [this] { objLobbyGame->setVisible(true); });
    AudioManager::PlayTheme(SoundTheme::Lobby);
    TrackingEvents::Instance().Track("App Lobby", true);
}

void LobbyMainView::bindButtons()
{
    bindLobbyButtons(this, {this, [this] { popupMore->ForceHide(); }});
    btnLogin->onClick.add(this, &LobbyMainView::showLogin);
    btnLogout->onClick.add(this, &LobbyMainView::logOut);
    popupSetting->onLogout.add(this, &LobbyMainView::logOut);
    btnSettings->onClick.add(this, [this] { popupSetting->ShowDialog(); });
    btnMore->onClick.add(this, [this] { popupMore->ShowDialog(); });
    btnSound->onClick.add(this, [this] {
        AudioManager::setSoundOn(!AudioManager::isSoundOn());
        showSoundSwitch();
    });
}

void LobbyMainView::StartView()
{
    SceneBase::StartView();
    huApi.sendRequest();
    if (clientConfigs().RoomId != 0)
        NetworkProcessor::ReloadReconnectGame(clientConfigs().GameId());

    if (loggedInUser()) {
        showPlayer();
        showMarquee();
    } else {
        showVisitor();
        // showPlayer enters the room itself but showVisitor does not, so this branch has to.
        txIcon->enterRoom();
    }
}

void LobbyMainView::OnReconnect()
{
    huApi.sendRequest();
    txIcon->enterRoom();
}

void LobbyMainView::refreshForUser()
{
    btnShop->setText(CashInView::cashInText());
    // Ends a slide left from an earlier call. After a quick logout and login, the older slide's
    // onComplete could otherwise hide the panel the player has just been given.
    tween::killAll(loggedPanel);
    if (loggedInUser()) {
        setOffset(loggedPanel, panelAway);
        showPlayer();
        Screens::open(ScreenName::botChat);
        // The marquee waits for the panel to arrive: 0.3 s of delay and 0.3 s of slide, so about
        // 0.6 s.
        tween::offsetTo(loggedPanel, {}, slideTime).delay(slideDelay).onComplete([this] { showMarquee(); });
    } else {
        marquee->FadeOut();
        // The panel is hidden only when its slide ends, so that it is seen leaving; showVisitor
        // therefore does not touch it.
        tween::offsetTo(loggedPanel, panelAway, slideTime).delay(slideDelay).onComplete([this] {
            loggedPanel->setVisible(false);
        });
        showVisitor();
    }
}

void LobbyMainView::showVisitor()
{
    notLoginPanel->setVisible(true);
    ShowBtnMiniGame(false);
    badges.clear();

    // Whatever the player had open goes with them.
    if (m_zodiac.isRunning())
        DialogManager::ShowLoading(false);
    // A routine stopped during its wait never reaches its own ShowLoading(false), hence the call
    // above.
    m_zodiac.stop();
    popupSetting->ForceHide();
    lobbyRoomView->ForceHide();
    objLobbyCard->setVisible(false);
    objLobbyGame->setVisible(true);
}

void LobbyMainView::showPlayer()
{
    getVipPointApi.sendRequest();
    badges.requestEvents();
    badges.UpdateMail();
    txIcon->enterRoom();

    notLoginPanel->setVisible(false);
    loginView->page().setVisible(false);
    loggedPanel->setVisible(true);

    // With chd above 0 and a zodiac screen present, the launcher waits for that screen's callback;
    // otherwise the mini-game window and the launcher come at once.
    if (loggedInUser()->chd > 0 && Screens::has(ScreenName::zodiac)) {
        m_zodiac.stop();
        m_zodiac = start(ShowZodiacPage());
    } else {
        // The window first, so that the launcher, shown beneath what is open, lies under it.
        TopManager::ShowGameMiniTaiXiu();
        ShowBtnMiniGame(true);
    }
    // After the window that opens by itself, so that what the player is asked lies over it.
    TopManager::ShowRequireUpdatePhoneOrFirstCharge();
}

void LobbyMainView::showMarquee()
{
    marquee->FadeIn();
    marquee->fetchNotices();
}

Routine LobbyMainView::ShowZodiacPage()
{
    DialogManager::ShowLoading(true);
    co_await seconds(zodiacDelay);
    Screens::open(ScreenName::zodiac, OwnedCallback<>(this, [this] { ShowBtnMiniGame(true); }));
    DialogManager::ShowLoading(false);
}

void LobbyMainView::ShowBtnMiniGame(bool isShow)
{
    btnDaiPhu->setVisible(isShow && Screens::has(ScreenName::eventDaiPhu));
    MiniGameLauncher::Instance().ShowBtnMiniGame(isShow);
    setProperty("launcherShown", isShow);
}

void LobbyMainView::logOut()
{
    if (loggedInUser())
        loginView->OnBtnLogoutClicked();
    else
        popupSetting->HideDialog();
}

// The lobby's own name loads nothing and only refreshes the page for the current user.
void LobbyMainView::switchScene(const QString& sceneName)
{
    if (sceneName == lobbyScene) {
        refreshForUser();
        return;
    }
    SwitchScene(Games::bundleOfScene(sceneName), sceneName);
    StartLoadScene();
}

void LobbyMainView::showRooms(GameEnum game)
{
    if (game == GameEnum::XocDia) {
        clientConfigs().setGameId(GameHelper::GetGameId(game));
        lobbyRoomView->ShowDialog();
    } else {
        objLobbyGame->setVisible(false);
        objLobbyCard->setVisible(true);
        objLobbyCard->SetGame(game);
    }
}

void LobbyMainView::enterRoomByBet(Money bet, int moneyType, OwnedCallback<> onTopUp)
{
    enterXocDiaRoom({bet, moneyType}, {this, [this, onTopUp] {
                                           onTopUp();
                                           openCashIn();
                                       }});
}

void LobbyMainView::openMissions()
{
    Screens::open(ScreenName::missions);
}

void LobbyMainView::openCashIn()
{
    Screens::open(ScreenName::cashIn);
}

void LobbyMainView::showSoundSwitch()
{
    IconSoundOn->setVisible(AudioManager::isSoundOn());
    IconSoundOff->setVisible(!AudioManager::isSoundOn());
}

void LobbyMainView::showVipPoint()
{
    // With no user the label is emptied, so the last player's points do not stay on it.
    const std::optional<User>& user = loggedInUser();
    lblVipPoint->setText(user ? StringClass::FormatFormMoney(Money(user->vipPoint)) : QString());
}

void LobbyMainView::OnVipPointResponse(const VPP0_Response& response)
{
    if (std::optional<User>& user = loggedInUser()) {
        user->vip = response.currentVip;
        user->vipPoint = response.vipPoint;
        Broadcast::UpdateUserInfo();
    }
}

void LobbyMainView::OnHuUpdate(const QList<SLOPot_Response>& pots)
{
    PushHandler::Instance().OnHuUpdate(pots);
}

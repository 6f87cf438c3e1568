/*
 * Runs the tabbed lobby: it switches pages, adapts the bars and menu to the presence of a user,
 * and leaves for other scenes. Page requests from both bars meet in SetContentActive, which sends
 * guests to the login and opens pages without a content view as screens. Changes of user come
 * through refreshForUser, which updates the bars and then calls showUser. Once a scene change has
 * begun, m_isLeaving stops both paths.
 */
#include "views/lobby/tabbed/lobby_view_manager.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/date_time_utils.h"
#include "engine/clock.h"
#include "hub/launcher/mini_game_launcher.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "platform/settings_store.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"
#include "ui/sound/audio_manager.h"
#include "views/lobby/rooms/room_admission.h"

namespace {

constexpr auto loginDayKey = "LoginDay";
// Lets the room picker close before the cash-in page comes.
constexpr double cashInDelay = 0.3;

// Stores today's date, and tells whether this is the day's first start.
bool recordLoginDay()
{
    const QDate today = Clock::Instance().dateTime().toLocalTime().date();
    SettingsStore& store = SettingsStore::Instance();
    // Must be read before today's date overwrites it below.
    const QDate previous = DateTimeUtils::FromUnixTime(store.text(loginDayKey).toLongLong()).date();
    // The local calendar day is stored as midnight UTC of that date: 5 March here is kept as 5
    // March 00:00 UTC, whatever the local zone.
    store.setText(loginDayKey, QString::number(DateTimeUtils::ToUnixTime(today.startOfDay(Qt::UTC))));
    store.save();
    return previous != today;
}

} // namespace

void LobbyViewManager::AwakeView()
{
    SceneBase::AwakeView();
    clientConfigs().setGameId("XDG");
    AudioManager::PlayTheme(SoundTheme::Lobby);

    BottomPanel->onPageClicked.add(this, &LobbyViewManager::SetContentActive);
    TopPanel->topLoggedView->onMailClicked.add(this, [this] { SetContentActive(LobbyPage::Mail); });
    bindMenu();
}

void LobbyViewManager::bindMenu()
{
    btnTopSubMenu->onClick.add(topSubPanel.get(), &BarMenu::toggle);
    btnSound->onClick.add(this, [this] {
        AudioManager::setSoundOn(!AudioManager::isSoundOn());
        showSoundState();
    });
    showSoundState();

    btnLogOut->onClick.add(this, &LobbyViewManager::logOut);
    m_playerEntries = {btnLogOut.get()};
    const auto bindScreen = [this](UIButton* button, const QString& name) {
        Screens::bind(button, name);
        // showUser makes every entry visible for a logged-in user, so a button whose screen does
        // not exist must stay off this list.
        if (Screens::has(name))
            m_playerEntries.append(button);
    };
    bindScreen(btnHistory, ScreenName::userHistory);
    bindScreen(btnGiftCode, ScreenName::giftCode);
    bindScreen(btnVip, ScreenName::vip);
    bindScreen(btnOtp, ScreenName::otp);
}

void LobbyViewManager::showSoundState()
{
    iconSoundDisable->setVisible(!AudioManager::isSoundOn());
}

void LobbyViewManager::StartView()
{
    SceneBase::StartView();
    const bool isFirstStartOfDay = recordLoginDay();
    const bool opensMissions =
        isFirstStartOfDay && serverConfigs().ActiveConfig.mission_tab && ContentPages::has(LobbyPage::Missions);
    // Home is skipped only when a logged-in user is about to get the missions; a guest has Home
    // shown first.
    if (!opensMissions || !clientConfigs().User)
        SetContentActive(LobbyPage::Home);
    if (opensMissions)
        openMissions();
    showUser();
}

// Home is the one page open to guests. With no user, any other page brings up the login and leaves
// the current page and its lit button as they are.
void LobbyViewManager::SetContentActive(LobbyPage page)
{
    if (m_isLeaving)
        return;
    if (page != LobbyPage::Home && !clientConfigs().User) {
        showLogin();
        return;
    }
    BottomPanel->HidePanel();
    // Such a page opens as a screen over the lobby, so the page beneath and its mark stay
    // unchanged.
    if (!ContentPages::has(page)) {
        Screens::open(PageSwitcher::screenFor(page));
        return;
    }
    // The card room list covers the pages, so it goes before the new page is shown.
    cardRooms->setVisible(false);
    BottomPanel->markPage(page);
    pages->show(page);
}

void LobbyViewManager::showLogin()
{
    if (!loginPopup->isVisible())
        loginPopup->ShowDialog();
}

// The page returns to Home at once, but the session itself is ended in LogOutResponse, when the
// server has answered.
void LobbyViewManager::logOut()
{
    if (const std::optional<User>& user = clientConfigs().User)
        logOutApi.sendRequest(user->userId);
    SetContentActive(LobbyPage::Home);
}

void LobbyViewManager::LogOutResponse(const OkResponse&)
{
    NetworkProcessor::LogoutPlayer();
}

// Called when the lobby is asked for while already showing. A login closes the login popup and
// keeps the current page; a logout closes the room picker and goes Home, as the other pages need a
// user.
void LobbyViewManager::refreshForUser()
{
    if (m_isLeaving)
        return;
    if (clientConfigs().User) {
        loginPopup->ForceHide();
    } else {
        lobbyRoomView->ForceHide();
        SetContentActive(LobbyPage::Home);
    }
    TopPanel->UpdateHasUser();
    showUser();
}

// Shows or hides what depends on a user, and is run both at the start and after a change of user.
// Notices and the bot chat are for players only, while the jackpots are requested for guests too,
// if the connection is up.
void LobbyViewManager::showUser()
{
    const bool hasUser = clientConfigs().User.has_value();
    BottomPanel->ShowPlayerInfo(hasUser);
    for (QQuickItem* entry : std::as_const(m_playerEntries))
        entry->setVisible(hasUser);
    MiniGameLauncher::Instance().ShowBtnMiniGame(hasUser);
    if (hasUser) {
        TopPanel->topLoggedView->fetchNotices();
        Screens::open(ScreenName::botChat);
    }
    if (NetworkProcessor::state() == NetWorkState::CONNECTED)
        huAllApi.sendRequest();
}

void LobbyViewManager::onPots(const QList<SLOPot_Response>& pots)
{
    PushHandler::Instance().OnHuUpdate(pots);
}

// XocDia has its own room picker and sets the game id itself; the other games share the card room
// list.
void LobbyViewManager::showRooms(GameEnum game)
{
    if (game == GameEnum::XocDia) {
        clientConfigs().setGameId("XDG");
        lobbyRoomView->ShowDialog();
        return;
    }
    cardRooms->SetGame(game);
    cardRooms->setVisible(true);
}

void LobbyViewManager::enterRoomByBet(Money bet, int moneyType, OwnedCallback<> onTopUp)
{
    // The caller's callback runs first, and the cash-in page follows after the delay.
    const auto topUp = [this, onTopUp] {
        onTopUp();
        after(cashInDelay, [this] { openCashIn(); });
    };
    enterXocDiaRoom({bet, moneyType}, {this, topUp});
}

void LobbyViewManager::switchScene(const QString& sceneName)
{
    SwitchScene(Games::bundleOfScene(sceneName), sceneName);
}

// The lobby's own name means a refresh, not a load. For another scene the bars and the page are
// hidden first, and loading starts once the pages have finished hiding.
void LobbyViewManager::SwitchScene(const QString& bundle, const QString& sceneName)
{
    if (sceneName == lobbyScene) {
        refreshForUser();
        return;
    }
    if (!SceneManager::has(sceneName)) { // with the bars gone there would be no way back
        DialogManager::ShowLoading(false);
        return;
    }
    SceneBase::SwitchScene(bundle, sceneName);
    // From here on, page changes and user refreshes are ignored, so nothing reappears while the
    // lobby slides away.
    m_isLeaving = true;
    cardRooms->setVisible(false);
    TopPanel->Hide({});
    BottomPanel->Hide({});
    pages->hideThen([this] { StartLoadScene(); });
}

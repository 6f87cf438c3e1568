// The root of the tile lobby: one page with every game, between a bar for the visitor or the player and a menu.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/vpp.h"
#include "hub/lobby.h"
#include "session/scene_base.h"
#include "views/common/lobby_notification.h"
#include "views/lobby/rooms/c52_lobby_view.h"
#include "views/lobby/rooms/lobby_room_view.h"
#include "views/lobby/tile/lobby_badges.h"
#include "views/lobby/tile/lobby_login_view.h"
#include "views/lobby/tile/lobby_settings_popup.h"
#include "views/lobby/tile/lobby_tx_icon_view.h"

// The public overrides are the calls by which the rest of the client steers the lobby; reactions
// to buttons and replies stay private.
class LobbyMainView : public SceneBase, public Lobby {
    Q_OBJECT
    QML_ELEMENT

public:
    void showLogin() override { loginView->page().ShowLoginPopUp(); }
    void logOut() override;
    // Change the user record before calling this: it reads loggedInUser() to choose the face.
    void refreshForUser() override;
    void refreshMail() override { badges.UpdateMail(); }
    void switchScene(const QString& sceneName) override;
    void showRooms(GameEnum game) override;
    void enterRoomByBet(Money bet, int moneyType, OwnedCallback<> onTopUp) override;
    void openMissions() override;
    void openCashIn() override;
    void OnReconnect() override;

protected:
    void AwakeView() override;
    void StartView() override;

private:
    void bindButtons();
    void showVisitor();
    void showPlayer();
    void showMarquee();
    // Keep the returned routine in m_zodiac, or a logout during the wait cannot stop it.
    Routine ShowZodiacPage();
    void ShowBtnMiniGame(bool isShow);
    void showSoundSwitch();
    void showVipPoint();
    void OnVipPointResponse(const VPP0_Response& response);
    void OnHuUpdate(const QList<SLOPot_Response>& pots);

    // A Ref goes by its quoted name, which may differ from the field's: btnDaiPhu is openRichList.
    // The quoted name has to match the page.
    Ref<> notLoginPanel{this, "notLoginPanel"};
    Ref<> loggedPanel{this, "loggedPanel"};
    Ref<Label> lblVipPoint{this, "vipPoints"};
    Ref<> IconSoundOn{this, "soundOn"};
    Ref<> IconSoundOff{this, "soundOff"};
    Ref<LobbyNotification> marquee{this, "marquee"};
    // Takes turns with objLobbyCard: showRooms swaps them for the card games, and showVisitor puts
    // the game area back.
    Ref<> objLobbyGame{this, "gameArea"};
    Ref<LobbyTXIconView> txIcon{this, "txIcon"};
    Ref<C52LobbyView> objLobbyCard{this, "cardRooms"};
    Ref<LobbyRoomView> lobbyRoomView{this, "xocDiaRooms"};
    Ref<LobbyLoginView> loginView{this, "loginView"};
    Ref<LobbySettingsPopup> popupSetting{this, "settingsPopup"};
    Ref<UIPopUp> popupMore{this, "morePopup"};

    Ref<UIButton> btnLogin{this, "openLogin"};
    Ref<UIButton> btnLogout{this, "logout"};
    Ref<UIButton> btnSound{this, "sound"};
    Ref<UIButton> btnSettings{this, "openSettings"};
    Ref<UIButton> btnMore{this, "openMore"};
    Ref<UIButton> btnShop{this, "openShop"};
    Ref<UIButton> btnDaiPhu{this, "openRichList"};

    LobbyBadges badges{this};
    // The lobby only asks for the pots; OnHuUpdate hands them to PushHandler and keeps none.
    HuAllApi huApi{this, &LobbyMainView::OnHuUpdate};
    GetVipPointApi getVipPointApi{this, &LobbyMainView::OnVipPointResponse};
    // The zodiac page still waiting to open. showPlayer stops it before starting another, so two
    // never wait together.
    RoutineHandle m_zodiac;
};

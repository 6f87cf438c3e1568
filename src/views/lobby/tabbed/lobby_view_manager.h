// The root of the tabbed lobby: pages between a top and a bottom bar, the login popup and the room pickers.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/lgi.h"
#include "hub/lobby.h"
#include "session/scene_base.h"
#include "views/lobby/rooms/c52_lobby_view.h"
#include "views/lobby/rooms/lobby_room_view.h"
#include "views/lobby/tabbed/bottom_panel_view.h"
#include "views/lobby/tabbed/page_switcher.h"
#include "views/lobby/tabbed/table_invitations.h"
#include "views/lobby/tabbed/top_panel_view.h"

class LobbyViewManager : public SceneBase, public Lobby {
    Q_OBJECT
    QML_ELEMENT

public:
    // Every page but the home page asks a visitor to log in.
    void SetContentActive(LobbyPage page);

    using SceneBase::SwitchScene;
    // The bars and the page leave first.
    void SwitchScene(const QString& bundle, const QString& sceneName) override;

    void showLogin() override;
    void logOut() override;
    void refreshForUser() override;
    void refreshMail() override { TopPanel->topLoggedView->updateMailBadge(); }
    void switchScene(const QString& sceneName) override;
    void showRooms(GameEnum game) override;
    void enterRoomByBet(Money bet, int moneyType, OwnedCallback<> onTopUp) override;
    void openMissions() override { SetContentActive(LobbyPage::Missions); }
    void openCashIn() override { SetContentActive(LobbyPage::CashIn); }
    void OnReconnect() override { huAllApi.sendRequest(); }

protected:
    void AwakeView() override;
    void StartView() override;

private:
    void bindMenu();
    void showSoundState();
    void showUser();
    void LogOutResponse(const OkResponse& response);
    void onPots(const QList<SLOPot_Response>& pots);

    Ref<TopPanelView> TopPanel{this, "topPanel"};
    Ref<BottomPanelView> BottomPanel{this, "bottomPanel"};
    Ref<PageSwitcher> pages{this, "pages"};
    Ref<UIPopUp> loginPopup{this, "loginPopup"};
    Ref<LobbyRoomView> lobbyRoomView{this, "roomsByBet"};
    Ref<C52LobbyView> cardRooms{this, "cardRooms"};

    Ref<UIButton> btnTopSubMenu{this, "menu"};
    Ref<BarMenu> topSubPanel{this, "topMenu"};
    Ref<UIButton> btnSound{this, "sound"};
    Ref<> iconSoundDisable{this, "soundOff"};
    Ref<UIButton> btnLogOut{this, "logout"};
    Ref<UIButton> btnHistory{this, "openHistory"};
    Ref<UIButton> btnGiftCode{this, "openGiftCode"};
    Ref<UIButton> btnVip{this, "openVip"};
    Ref<UIButton> btnOtp{this, "openOtp"};

    LogOutApi logOutApi{this, &LobbyViewManager::LogOutResponse};
    HuAllApi huAllApi{this, &LobbyViewManager::onPots};
    TableInvitations invitations{this};

    // The entries of the menu that a visitor does not see.
    QList<QQuickItem*> m_playerEntries;
    bool m_isLeaving = false;
};

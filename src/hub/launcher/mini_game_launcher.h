// The floating button that opens the menu of mini games. It follows the main Tai Xiu room, and has the offers beside
// it.
#pragma once

#include "controllers/api/ofr.h"
#include "controllers/api/txm.h"
#include "hub/launcher/drag_mini_game_view.h"
#include "ui/labels/countdown.h"
#include "ui/labels/step_countdown.h"
#include "ui/layers.h"

class MiniGameLauncher : public ViewBase, public Singleton<MiniGameLauncher> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Front;

    // The launcher is hidden until the lobby asks for it, and again after a logout.
    void ShowBtnMiniGame(bool isShow);
    // Enters the Tai Xiu room, if a player is logged in and the game is registered.
    void SendRequestEnterRoom();

protected:
    void AwakeView() override;

private:
    void onLoggedOut();
    void OnBtnOfferClicked();
    void onOfferTime(const OFR1_Response& offer);

    void onEntered(const TXM0_Response& room);
    void onStep(const TXM2_Push& push);
    void onPay(const TXM5_Push& push);
    void onEventNotice(const TXM10_Push& notice);
    void followStep(const TXMStep& step);
    void showTimeLeft(int seconds);
    void showTimers(bool isShow);
    void showResult(bool isTai);

    Ref<> buttons{this, "launcherButtons"};
    Ref<Node> dock{this, "launcherDock"};
    Ref<UIButton> btnMiniGame{this, "miniGames"};
    Ref<UIButton> btnHeoVang{this, "launcherHeoVang"};
    Ref<UIButton> btnOffer{this, "launcherOffer"};
    UIHoursTimer lbOfferTime{this, "launcherOfferTime"};
    // The result and its two words are shown and hidden by their opacity, so that the words are laid out once, as the
    // launcher is made, rather than in the frame of the first result of each.
    Ref<> objShowResult{this, "launcherResult"};
    Ref<> objTai{this, "launcherTai"};
    Ref<> objXiu{this, "launcherXiu"};
    Ref<Label> txtTimer1{this, "launcherTimer1"};
    Ref<Label> txtTimer2{this, "launcherTimer2"};
    Ref<> objItemGameLN{this, "launcherEventBadge"};
    Ref<> objLauncherEffectLN{this, "launcherEventEffect"};
    Ref<DragMiniGameView> menu{this, "launcherMenu"};

    TXMEnterApi enterApi{this, &MiniGameLauncher::onEntered};
    TXMStepPushApi stepPush{this, &MiniGameLauncher::onStep};
    TXMPayPushApi payPush{this, &MiniGameLauncher::onPay};
    TXMLongLanPushApi eventPush{this, &MiniGameLauncher::onEventNotice};
    GetRemainOfferApi remainOfferApi{this, &MiniGameLauncher::onOfferTime};

    bool isRoomEnter = false;
    StepCountdown m_countdown;
};

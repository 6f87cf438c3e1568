// The navigation hub above every scene: the way to each game and shared popup, and the cover between scenes.
// A game or popup that is not registered does not open.
#pragma once

#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/mis.h"
#include "ui/front_stack.h"
#include "ui/view_base.h"

// Make it once the address of the bundles is known: it then fetches the splash picture of the next start.
class TopManager : public ViewBase, public Singleton<TopManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::SceneCover;
    // The settings key of the splash picture, which is kept as Base64.
    static constexpr auto splashKey = "SplashImage";

    // Opens a game of any kind, fetching its bundle first if need be. It tests neither login nor maintenance. A window
    // or page comes on top, under whatever is opened while its bundle comes.
    static void ShowGameByGameId(GameEnum game, int gameIndex = 0);
    // As the lobby opens it at login, by itself: beneath whatever is open, such as what the player is asked.
    static void ShowGameMiniTaiXiu() { openGame(GameEnum::TaiXiu, 0, FrontStack::reserve(FrontStack::Beneath)); }
    // Destroys every window and page.
    static void DeleteAllMiniGame();
    static void CallAllGameReconnect();

    static void ShowSceneCover(bool isShow, Action finishCallback = {});
    // The prompts that follow a login.
    static void ShowRequireUpdatePhoneOrFirstCharge();

    static void ShowUserInfo() { Screens::open(ScreenName::profile); }
    static void ShowChangePass() { Screens::open(ScreenName::changePassword); }
    static void ShowChangeUserPhone() { Screens::open(ScreenName::changePhone); }
    static void ShowVIP() { Screens::open(ScreenName::vip); }
    static void ShowPopUpUpdateName(OwnedCallback<> updated) { Screens::open(ScreenName::displayName, updated); }

    static void ShowUserHistory() { Screens::open(ScreenName::userHistory); }
    static void ShowTransactionHistory() { Screens::open(ScreenName::transactionHistory); }
    static void ShowSlotGameHistory(GameKey game) { Screens::open(ScreenName::slotGameHistory, game); }
    static void ShowTopHonor(GameKey game) { Screens::open(ScreenName::topHonor, game); }
    static void ShowTopJP(GameKey game) { Screens::open(ScreenName::topJackpot, game); }
    static void ShowTopTX(int tab) { Screens::open(ScreenName::topTX, tab); }
    static void ShowTopXX(int tab) { Screens::open(ScreenName::topXX, tab); }
    static void ShowTop3C(int tab) { Screens::open(ScreenName::top3C, tab); }
    static void ShowTopTDN(int tab) { Screens::open(ScreenName::topTDN, tab); }

    static void ShowMail() { Screens::open(ScreenName::mail); }
    static void ShowGiftCode() { Screens::open(ScreenName::giftCode); }
    static void ShowInviteFriend() { Screens::open(ScreenName::inviteFriend); }
    static void ShowPopUpGift(const GiftPush& giftPush) { Screens::open(ScreenName::gift, giftPush); }
    static void ShowEvents(int index = 0) { Screens::open(ScreenName::events, index); }
    static void ShowStreakWin() { showStreaks(1); }
    static void ShowStreakLoser() { showStreaks(2); }
    static void ShowEventDaiPhu() { Screens::open(ScreenName::eventDaiPhu); }
    static void ShowHeoVang() { Screens::open(ScreenName::heoVang, false); }
    static void ShowHeoVangAuto() { Screens::open(ScreenName::heoVang, true); }
    static void ShowOffer(int tab) { Screens::open(ScreenName::offers, tab); }
    static void ShowQuickCashIn() { Screens::open(ScreenName::quickCashIn); }

protected:
    void AwakeView() override;
    void StartView() override { start(downloadSplashImage()); }

private:
    static void showStreaks(int list);
    static void openGame(GameEnum game, int gameIndex, FrontStack::Place place);
    static void showLoadedGame(const GameEntry& entry, FrontStack::Place place);
    static void showCashIn();
    Routine downloadSplashImage();

    Ref<> SceneCover{this, "sceneCover"};
};

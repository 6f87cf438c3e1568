// The fish scene "BanCa": the menu, where the player sees the balances and the rooms' pots and chooses a room, and the
// game, where four guns stand round the sea. The online room joins with the server, which decides every kill of the
// player; the room owns the hit reports, so that a verdict counts even after its fish has gone.
#pragma once

#include "controllers/api/fis.h"
#include "controllers/api/vpp.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/fish/fish_gun.h"
#include "games/fish/fish_jackpot_effect.h"
#include "games/fish/fish_rules.h"
#include "games/fish/fish_seat_panel.h"
#include "games/fish/fish_shop_popup.h"
#include "games/fish/fish_waves.h"
#include "games/fish/loading_panel.h"
#include "games/fish/sea.h"
#include "session/scene_base.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_toggle.h"
#include "views/common/mail_count.h"

#include <deque>

class FishMainView : public SceneBase, public SeaRoom {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int seatCount = 4;
    static constexpr Money minCashIn = 1000;
    static constexpr double inactivitySeconds = 120;
    static constexpr int roomCount = 3;

    enum class Mode { Menu, Online, Practice };
    static constexpr Money practiceCoins = 1'000'000;
    static constexpr Money practiceBet = 10;
    static constexpr Money practiceJackpotSeed = 5'000'000;
    static constexpr double practiceSeconds = 120;

    Mode mode() const { return m_mode; }
    int bulletTypeLevel() const { return m_level; }
    Money bulletType() const { return m_levels.bet(m_level); }
    int ownSeat() const { return m_ownSeat; }
    // Lasts for the player's session: a login starts it again.
    static fish::AutoBuyIn& autoBuyIn();
    bool isJoining() const { return m_joining; }

    void PlayOnline();
    void PlayOffline();
    Money practiceXu() const { return m_practiceXu; }
    Money practiceJackpot() const { return m_practiceJackpot; }
    void SetBet(int level);
    void UpBet();
    void DownBet();
    void BuyXu(Money coin, bool thenPlayNormal, bool thenHide);
    void Exchange(Money xu);
    void BackToMenu();
    void BackToLobby();

    // SeaRoom
    void onHit(SeaFish* fish, const SeaBullet& bullet, bool atZero) override;
    void onFishEntered(SeaFish* fish) override;
    void onFishTouched(SeaFish* fish) override;
    SeaFish* targetOf(int botPos) const override;

protected:
    void AwakeView() override;
    void StartView() override;
    void OnReconnect() override;

private:
    // The portal's pages, on the menu and in the game's fold-out tabs.
    struct Shortcut {
        const char* name;
        std::function<bool()> isOffered; // to a player who is logged in
        std::function<void()> open;
    };
    struct FoldOut {
        Ref<UIButton> opener;
        Ref<> tab;
        Ref<QQuickItem> cross;
    };
    // One hit report in flight, with what its verdict needs when its fish has gone.
    struct Report {
        std::unique_ptr<FISFishDieApi> api;
        QPointer<SeaFish> fish; // while it swims
        fis::Fish record;
        QPointF place;
        int botPos = -1; // the computer seat whose shot it was, or -1 for the player's own
        bool busy = false;
        double sentAt = 0;
        int life = 0; // counts the reports sent from this slot, so that a fish let go of long ago is told apart
    };
    // A seat that the computer plays. Its coins are its own, on this client only.
    struct BotSeat {
        QString name;
        Money xu = 0;
        Money startXu = 0;
        int level = 1;
        bool seated = false;
        bool leaving = false;
        double seatedAt = 0;
        double stay = 0;
        double lastCheck = 0;
        double nextCheck = 0;
        double lastFreeze = -1;
        double lastSlow = -1;
        int slows = 0;
    };

    void bindControls();
    void bindShortcuts();
    void showShortcuts();
    static void OpenTab(FoldOut& foldOut);
    static void OnBtnCSKHClicked();
    void OnJoinRoomResponse(const FIS1_Response& reply);
    void OnCashInResponse(const FIS10_Response& reply);
    void OnExchangeResponse(const FIS11_Response& reply);
    void onJoinRefused(const ErrorMessage& error);
    void onJoinTimedOut();
    void onBuyRefused(const ErrorMessage& error);
    void report(SeaFish* fish, const SeaBullet& bullet, int heart, const QString& bot = {});
    void onVerdict(Report& report, const FIS2_Response& verdict);
    void onHitRefused(Report& report, const ErrorMessage& error);
    void ShowShopWhenNotEnoughXu();
    void UpdateUserMoney(Money cash, int moneyType);
    void OnVipPointResponse(const VPP0_Response& reply);
    void UpdateBet();
    void showMenu();
    void showInGame();
    void showBalances();
    void showPots();
    void showRoomPots();
    Routine countDown();
    Routine leaveAfterResume(double resumedAt);
    Routine practiceLimit();
    Routine growPracticeJackpot();
    void practiceHit(SeaFish* fish, const SeaBullet& bullet, bool atZero);
    void showPracticeXu();
    void NotChangeInPlayOffline();
    // The computer's seats.
    Routine SetupBot(int seat, double delay);
    Routine botFire(int seat);
    Routine SetBotOutAndNewBotIn(int seat);
    void BotOutAndNewBotIn(int seat);
    void showBot(int seat);
    void showSound();
    // Coins to the seat, and its effect for a big fish or the jackpot.
    void payAtSeat(int seat, QPointF place, const fis::Fish& record, Money amount);
    void AddXuBot(int seat, Money amount);
    void RemoveXuBot(int seat, Money bet);
    void CheckAmmoBot(int seat);
    void NextTarget(FishGun* gun);
    // Into a list kept for it, so that the computer players' many looks allocate nothing; read it before any wait.
    const std::vector<SeaFish*>& visibleFish();
    void useSkill(int skill);
    Routine IECountDownSkill(int skill);
    void resetSkills();
    FishGun* ownGun() const { return m_ownSeat >= 0 ? guns[m_ownSeat] : nullptr; }
    QPointF panelPoint(int seat) const;

    FISJoinRoomApi fisJoinRoomApi{this, &FishMainView::OnJoinRoomResponse, &FishMainView::onJoinRefused};
    FISCashInApi fisCashInApi{this, &FishMainView::OnCashInResponse, &FishMainView::onBuyRefused};
    FISExchangeApi fisExchangeApi{this, &FishMainView::OnExchangeResponse};
    GetVipPointApi getVipPointApi{this, &FishMainView::OnVipPointResponse};
    MailCount mailCount{this, "fishMailCount"};
    std::deque<Report> reports;

    Ref<> menuScreen{this, "fishMenu"};
    Ref<> inGame{this, "fishGame"};
    Ref<Sea> sea{this, "sea"};
    Ref<FishWaves> waves{this, "waves"};
    Refs<FishGun> guns{this, "gun"};
    Refs<FishSeatPanel> seats{this, "seatPanel"};
    Refs<QQuickItem> aims{this, "aim"};
    Ref<UIButton> btnSound{this, "fishSound"};
    Ref<Label> computerNote{this, "fishComputerNote"};
    Ref<> ownBar{this, "ownBar"};
    Ref<Label> myCoins{this, "myCoins"};
    Ref<Label> myCoinsCaption{this, "myCoinsCaption"};
    Ref<Label> myBet{this, "myBet"};
    Ref<Label> levelPot{this, "levelPot"};
    Ref<Label> menuName{this, "menuName"};
    Ref<Label> menuVip{this, "menuVip"};
    Ref<Label> menuMoney{this, "menuMoney"};
    Ref<Label> menuXu{this, "menuXu"};
    Refs<Label> roomPots{this, "roomPot"}; // by room, from 0
    Ref<UIButton> btnPlay{this, "fishPlay"};
    Ref<UIButton> btnPractice{this, "fishPractice"};
    Ref<Label> practiceMarker{this, "fishPracticeMarker"};
    Ref<UIButton> btnRoom1{this, "fishRoom1"};
    Ref<UIButton> btnRoom2{this, "fishRoom2"};
    Ref<UIButton> btnRoom3{this, "fishRoom3"};
    Ref<UIButton> btnToLobby{this, "fishToLobby"};
    FoldOut tabInMenu{{this, "fishTabInMenu"}, {this, "fishTabPanelInMenu"}, {this, "fishTabCrossInMenu"}};
    FoldOut tabInGame{{this, "fishTab"}, {this, "fishTabPanel"}, {this, "fishTabCross"}};
    QList<Shortcut> m_shortcuts;
    Ref<UIButton> btnToMenu{this, "fishToMenu"};
    Ref<UIButton> btnBetUp{this, "betUp"};
    Ref<UIButton> btnBetDown{this, "betDown"};
    Ref<UIToggle> autoFire{this, "autoFire"};
    Ref<Label> notice{this, "fishNotice"};
    Ref<UIToggle> findBoss{this, "findBoss"};
    Ref<Label> autoAimText{this, "autoAimText"};
    struct Skill {
        Ref<UIButton> button;
        Ref<QQuickItem> lock;
        double coolDown;
        RoutineHandle running;
    };
    Skill skills[4]{{{this, "skillFreeze"}, {this, "skillFreezeLock"}, 180, {}},
                    {{this, "skillSlow"}, {this, "skillSlowLock"}, 120, {}},
                    {{this, "skillCallBoss"}, {this, "skillCallBossLock"}, 300, {}},
                    {{this, "skillAutoAim"}, {this, "skillAutoAimLock"}, 90, {}}};
    enum SkillIndex { Freeze, Slow, CallBoss, AutoAim };
    bool m_aimPick = false;
    Ref<FishShopPopup> shop{this, "fishShopPopup"};
    Ref<FishJackpotEffect> jackpotEffect{this, "fishJackpotEffect"};
    Ref<fish::LoadingPanel> joinLoading{this, "fishLoading"};

    Mode m_mode = Mode::Menu;
    fish::BetLevels m_levels;
    QList<Money> m_pots;
    int m_level = 1;
    int m_ownSeat = -1;
    bool m_joining = false;
    bool m_isOut = false;
    bool m_thenPlayNormal = false;
    bool m_thenHide = false;
    std::optional<Money> m_autoBuySent; // the value of an automatic buy-in that awaits its reply
    int m_joinedOn = -1;                // the connection the room was joined on
    RoutineHandle m_countDown;
    BotSeat m_bots[seatCount];
    std::vector<SeaFish*> m_visible;
    Money m_practiceXu = practiceCoins;
    Money m_practiceJackpot = practiceJackpotSeed; // lasts as long as the scene
    RoutineScope m_botRoutines;
};

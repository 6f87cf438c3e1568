// The bonus games of a line machine: the treasure pick, the bonus wheel, the lucky card and the mini slot, each with
// its countdown. A spin or a finished pick names the game to open; the server's state opens or restores it; its end
// hands back to the machine's free spins. A game ends once, whether its countdown, its own end or the server's time-out
// comes first.
#pragma once

#include "controllers/api/mni.h"
#include "controllers/api/slo_bonus.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "games/common/prize_wheel.h"
#include "games/slots/reels/reel_view.h"
#include "games/slots/reels/win_line_view.h"
#include "ui/labels/countdown.h"
#include "ui/view_base.h"
#include "ui/widgets/card_view.h"
#include "ui/widgets/ui_button.h"

class SlotMachineMainView;

class SlotBonusGames : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double closeAfterTimeout = 1.5;
    static constexpr double busyResendDelay = 1;
    static constexpr int maxResends = 5;

    void attach(SlotMachineMainView* machine);
    // Asks the server for the state of the game a spin or a pick opened.
    void enter(const QString& miniGameId);
    void SLOMiniGameEnterResponse(const SLO2_Response& state);
    bool isOpen() const { return !m_open.isEmpty(); }
    const QString& openGame() const { return m_open; }

    // The double-up of the last paid win: offered after it, taken away by the next spin.
    void offerDouble(bool isOffered);
    void OnBtnMiniGameTaiXiuBigClicked() { sendDouble(true); }
    void OnBtnMiniGameTaiXiuSmallClicked() { sendDouble(false); }

    // The mini slot: its first spin is the player's, the rest follow while the server grants more.
    void OnBtnMiniGameSpinClicked();

    void SendOpenTreasure(int index);
    void OnBtnSpinClicked();
    void OnBtnBetClicked(int choice);
    void OnBtnReceiveClicked();

protected:
    void AwakeView() override;

private:
    void onEnterFailed(const ErrorMessage& error);
    void onMoveFailed(const ErrorMessage& error);
    void onTreasure(const SLOOpenTreasure_Response& pick);
    void onDouble(const SLODouble_Response& result);
    void onMiniSpin(const SLOSlotSpin_Response& spin);
    void sendMiniSpin();
    void drawMiniLine(const LineResult& line);
    void clearMiniLines();
    static Routine miniSlotRoutine(QPointer<SlotBonusGames> self, SLOSlotSpin_Response spin, int round);
    static Routine showMiniWin(QPointer<SlotBonusGames> self, SLOSlotSpin_Response spin, int round);
    void sendDouble(bool isBig);
    void onWheel(const MNI1_Response& reply);
    void onCard(const MNI1_Response& reply);
    void onCollected(const MNI2_Response& reply);
    void onCollectFailed(const ErrorMessage& error);
    void onTimeout(const MiniGameTimeout& push);
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override;

    void openChest(const SLOOpenTreasure_Response& pick);
    void showTotal(Money total);
    // Ends the open game once; `next` names a game to open after it, else the machine's free spins go on.
    void finish(bool timedOut, const QString& next = {});
    Routine closeLater(double seconds, bool timedOut, int round);
    Routine spinWheel(MNI1_VQMM_Response result, int round);
    void setGold(bool isGold);

    SlotMachineMainView* m_machine = nullptr;
    QString m_open;
    int m_round = 0; // each game opened counts one, so that a late end of an earlier one does nothing
    bool m_isPicking = false;
    bool m_canSpin = false;
    bool m_isRewarding = false;
    bool isDouble = false;
    bool m_isMiniGameSpinning = false;
    Money m_totalWinMiniSlot = 0;
    int m_resends = 0;
    int currentSelected = 0;
    Money m_total = 0;

    Ref<QQuickItem> panelMiniGameTreasure{this, "panelMiniGameTreasure"};
    Refs<UIButton> lstTreasure{this, "chest"};
    UITimer timerMiniGameTreasure{this, "treasureTimer", {.digits = 2}};
    Ref<Label> lblTotalWinTreasure{this, "treasureTotal"};

    Ref<QQuickItem> panelMiniGameVQMM{this, "panelMiniGameVQMM"};
    Ref<PrizeWheel> vqmmBig{this, "wheelBig"};
    Ref<PrizeWheel> vqmmSmall{this, "wheelSmall"};
    UITimer timerMiniGameVQMM{this, "wheelTimer", {.digits = 2}};
    Ref<Label> txtResult{this, "wheelResult"};
    Ref<Label> txtFreeSpin{this, "wheelSpins"};
    Ref<UIButton> btnSpin{this, "bonusWheelSpin"};

    Ref<QQuickItem> panelMiniGameLuckyCard{this, "panelMiniGameLuckyCard"};
    UITimer timerMiniGame{this, "cardTimer", {.digits = 2}};
    Ref<Label> lblTotalWin{this, "cardTotal"};
    Ref<CardView> mainCard{this, "mainCard"};
    Refs<CardView> lstCard{this, "rowCard"};
    Ref<QQuickItem> objSelected{this, "cardMarker"};
    Ref<UIButton> objBtnReceive{this, "collect"};
    Refs<UIButton> choices{this, "cardChoice"};

    Ref<QQuickItem> panelMiniGameSlot3{this, "panelMiniGameSlot3"};
    UITimer timerMiniGameSlot3{this, "miniSlotTimer", {.digits = 2}};
    Refs<ReelView> lstReelMiniGame{this, "miniReel"};
    Refs<QQuickItem> lstLineRenderMiniGame{this, "miniMarker"};
    Ref<QQuickItem> miniLineLayer{this, "miniLineLayer"};
    Ref<Label> txtMiniSlotFreeCount{this, "miniSlotFreeCount"};
    Ref<Label> txtTotalMiniSlotWinValue{this, "miniSlotTotal"};
    Ref<UIButton> btnMiniSlotSpin{this, "miniSlotSpin"};
    SymbolView::Owner miniSymbols;
    WinLineSet miniLineRenders;

    Ref<QQuickItem> panelDouble{this, "panelDouble"};
    Ref<UIButton> btnBig{this, "doubleBig"};
    Ref<UIButton> btnSmall{this, "doubleSmall"};

    std::optional<SLOMiniGameEnterApi> enterApi;
    std::optional<SLOMiniGamePlayApi> playApi;
    MiniGamePlayApi wheelApi{this};
    MiniGamePlayApi cardApi{this};
    MiniGameReceiveApi receiveApi{this};
    MiniGameTimeoutPush timeoutPush{this, &SlotBonusGames::onTimeout};
    PrizeWheel* currentTarget = nullptr;
    RoutineHandle m_resend;
};

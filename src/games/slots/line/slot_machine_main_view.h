// A line-slot machine: five reels of three cells and twenty lines, in either currency, at a chosen bet level. A spin
// lands the reels one after another, draws the winning lines and announces the win; auto play spins by count or
// without end; the jackpot, free spins and the bonus games follow the spin. Trial play spins for trial coins and
// sends nothing. One class serves the "slo", "s45" and "s20" machines; the scene sets its game and machine index.
#pragma once

#include "controllers/api/rom.h"
#include "controllers/api/slo.h"
#include "engine/pool.h"
#include "engine/widgets/toggle.h"
#include "games/common/play_errors.h"
#include "games/slots/core/slot_core.h"
#include "games/slots/line/payable_view.h"
#include "games/slots/line/select_line_view.h"
#include "games/slots/reels/reel_view.h"
#include "games/slots/reels/win_line_view.h"
#include "hub/pot_label.h"
#include "session/scene_base.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/widgets/ui_button.h"

class SlotBonusGames;

class SlotMachineMainView : public SceneBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int game MEMBER m_game)
    Q_PROPERTY(int gameIndex MEMBER gameIndex)
    Q_PROPERTY(QString tint MEMBER m_tint NOTIFY tintChanged)
    Q_PROPERTY(bool isTryPlay READ isTryPlay NOTIFY modeChanged)

public:
    static constexpr int trialPrice = 1'000;
    static constexpr Money trialCoins = 1'000'000;

    // Every machine has a bundle of its own: its family's folder followed by its index.
    static QString bundleOf(GameEnum game, int index)
    {
        return GameHelper::GetGameAssetBundleName(game) + QString::number(index);
    }

    void CallReconnect();
    void OnReconnect() override { CallReconnect(); }

    void OnBtnChoiThatClicked();
    void OnBtnChoiThuClicked();
    void OnBtnRoomSelect(int moneyType);
    void OnBtnAcceptRoomSelect();
    void OnBtnBetClicked();
    void OnBtnLineClicked();
    void OnBtnMaxLineClicked();
    void OnBtnSoundClicked();
    void OnBtnCloseClicked();
    void OnBtnBackToLobby();
    void OnBtnPlayClicked();
    void OnBtnAutoPlayClicked();
    void selectAutoCount(int count);
    void OnBtnPlayModeChangeClicked();
    void UpdateLineSelected(const QList<int>& lines);

    // Called by the bonus games.
    void CheckFreeSpin(int freeCount);
    void ShowReceiveMoney(const QString& message);
    void UpdateCredits(const std::optional<UserResult>& user);
    QString currencyName() const;
    QString pictureOf(int symbol, bool isFreeSpin) const;
    int roomId() const { return roomData ? roomData->roomId : 0; }
    int moneyType() const { return m_moneyType; }
    Money price() const { return bets.value(); }
    Money stakeOfSpin() const;
    bool isAuto() const { return autoPlay.isOn(); }
    double pace() const { return autoPlay.isOn() ? autoMultiplyTime : 1; }
    GameEnum game() const { return GameEnum(m_game); }
    QString code() const;

    bool isTryPlay() const { return m_isTryPlay; }
    bool isSpinning() const { return isSpin; }
    int freeSpins() const { return freeSpinCount; }
    Money trialBalance() const { return m_trialCoins; }

signals:
    void modeChanged();
    void tintChanged();

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void SLOEnterResponse(const SLO0_Response& reply);
    void SLOReconnectResponse(const SLO0_Response& reply);
    void SLOPlayResponse(const SLO1_Response& reply);
    void SLOPlayErrorResponse(const ErrorMessage& error);
    void SlotConfigChangePush(const SlotConfigChange& change);
    // The bonus games: asks for the state of the one a spin opened, and shows a state.
    void enterBonus(const QString& miniGameId);
    void bonusState(const SLO2_Response& state);
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override;

    void enter();
    void applyRoom(const SLO0_Response& reply, bool resetLevel);
    void CallPlayRequest(bool freeSpin);
    void CallTryPlay();
    void ClearRound();
    void despawnLines();
    void stopPlay();
    void showBets();
    // From the stored record, but for the balance that a notice has just brought.
    void showBalances(std::optional<std::pair<int, Money>> notice = std::nullopt);
    void showAuto();
    void showMode();
    void showFreeBadge(const QString& text, bool isShown);
    void colourMarkers();
    void refreshPot();
    void applyPot(const SLOPot_Response& pot);
    void leaveToPanel();
    bool canChangeBet() const;
    void drawWinLine(const LineResult& line);
    QQuickItem* effectOf(int symbol);

    // On the player's session: a closed machine still shows nothing, but the balances of the reply are applied.
    static Routine spinRoutine(QPointer<SlotMachineMainView> view, SLO1_Response reply);
    static Routine showWin(QPointer<SlotMachineMainView> view, SLO1_Response reply);
    static Routine showWinLines(QPointer<SlotMachineMainView> view, QList<LineResult> lines, int spin);
    static Routine showBonus(QPointer<SlotMachineMainView> view, SLO1_Response reply);

    // Scene settings.
    int m_game = int(GameEnum::SlotMachine);
    int gameIndex = 0;
    QString m_tint;
    int bigWinValue = 60;
    int superWinValue = 100;
    double autoMultiplyTime = 0.2;

    std::optional<SLO0_Response> roomData;
    slot_spin::BetLevels bets;
    slot_spin::AutoPlay autoPlay;
    int m_moneyType = MoneyType::Main;
    int CurrentBetLine = 20;
    QList<int> acceptedLines;
    int freeSpinCount = 0;
    bool m_isTryPlay = false;
    bool isHasSound = true;
    bool isSpin = false;
    bool isFreeSpin = false;
    bool isAwaitingReply = false; // a play request is out, or due to be sent again
    int m_spin = 0;               // counts spins, so that a line display stops when the next spin starts
    Money totalWin = 0;
    Money m_trialCoins = trialCoins;
    QList<SLO1_Response> lstTryPlayResponse;
    std::optional<SLOPot_Response> potData;
    SymbolView::Owner symbols;

    Refs<ReelView> lstReel{this, "reel"};
    Refs<QQuickItem> lstLineRender{this, "marker"};
    Ref<QQuickItem> lineLayer{this, "lineLayer"};
    Ref<QQuickItem> panelSelectGameType{this, "panelSelectGameType"};
    Ref<QQuickItem> panelSelectRoom{this, "panelSelectRoom"};
    Ref<QQuickItem> contentGame{this, "contentGame"};
    Ref<QQuickItem> objChoiThuInfo{this, "trialMarker"};
    Ref<Label> txtTrialCoins{this, "trialCoins"};
    Ref<QQuickItem> objFreeSpin{this, "freeSpin"};
    Ref<Label> txtFreeSpinCount{this, "freeSpinCount"};
    Ref<Label> txtSRMoney{this, "roomMoney"};
    Ref<Label> txtSRMoneyK{this, "roomMoneyK"};
    Ref<Label> txtBalance{this, "balance"};
    Ref<Label> txtPricePerLine{this, "price"};
    Ref<Label> txtTotalBet{this, "totalBet"};
    Ref<Label> txtCurrentLine{this, "lineCount"};
    Ref<Label> txtWinValue{this, "winValue"};
    Ref<Label> txtTotalWinValue{this, "totalWinValue"};
    Ref<Label> txtAutoCount{this, "autoCount"};
    Ref<PotLabel> txtPotValue{this, "pot"};
    Ref<Label> txtLoseUserMoney{this, "loseUserMoney"};
    Ref<Label> txtPotPosition{this, "potPosition"};
    Ref<Label> txtWinUserMoney{this, "winUserMoney"};
    Ref<QQuickItem> winUserGroup{this, "winUserGroup"};
    Ref<PopUpReceiveMoney> scrollDialog{this, "scrollDialog"};
    Ref<QQuickItem> bgAuto{this, "autoPanel"};
    Ref<Toggle> btnAutoPlay{this, "autoPlay"};
    Ref<Toggle> btnTryPlay{this, "trialMode"};
    Ref<Toggle> tgMain{this, "currencyMain"};
    Ref<Toggle> tgSecond{this, "currencySecond"};
    Ref<Toggle> tgSound{this, "slotSound"};
    Ref<UIButton> btnPlay{this, "spin"};
    Ref<UIButton> btnBet{this, "betLevel"};
    Ref<UIButton> btnLines{this, "lines"};
    Ref<UIButton> btnMaxLines{this, "maxLines"};
    Ref<SelectLineView> selectLineView{this, "selectLineView"};
    Ref<PayableView> payableView{this, "payableView"};

    std::optional<SLOEnterApi> enterApi;
    std::optional<SLOReconnectApi> reconnectApi;
    std::optional<SLOPlayApi> playApi;
    std::optional<PlayErrors> playErrors;
    RoomMiniGameOutApi roomMiniGameOutApi{this, &SlotMachineMainView::leaveReply};
    RoomOutApi roomOutApi{this};
    CNFPushApi cnfPushApi{this, &SlotMachineMainView::SlotConfigChangePush};
    WinLineSet lineRenders;
    Pool<Node> effects{"SymbolEffect"};
    QList<QPointer<QQuickItem>> lstItemEffect;
    RoutineHandle tweenWin;
    SlotBonusGames* bonus = nullptr;

    void leaveReply(const User& user);
};

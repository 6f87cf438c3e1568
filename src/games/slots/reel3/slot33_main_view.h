// A 3-reel mini slot in a floating window: three reels, five bet buttons, the spin and auto spin, the room's pot and
// round. Several rooms of the three families may be open side by side, each with its own window.
#pragma once

#include "controllers/api/rom.h"
#include "controllers/api/slo.h"
#include "engine/pool.h"
#include "games/common/play_errors.h"
#include "games/slots/core/slot_core.h"
#include "games/slots/reel3/collective_view.h"
#include "games/slots/reel3/slot_interface.h"
#include "games/slots/reels/reel_view.h"
#include "games/slots/reels/win_line_view.h"
#include "hub/mini_game_select.h"
#include "hub/pot_label.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/widgets/bet_button.h"

// AwakeView builds the family's slotInterface and the game key from family and gameIndex, so QML
// has to set both before it runs. The reply handlers and the two static routines share
// m_isSpinning, m_isAwaitingReply and m_spin to tell which spin they deal with.
class Slot33MainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString family MEMBER m_family NOTIFY familyChanged)
    Q_PROPERTY(int gameIndex MEMBER gameIndex NOTIFY familyChanged)

public:
    static constexpr int CurrentBetLine = 20;
    // Symbols 0 to 6, common to the families; a family's extra symbols join the strip separately.
    static constexpr int symbolCount = 7;

    void CallReconnect() override;
    void OnBtnPlayClicked();
    void OnBtnBetIndexClicked(int index);
    void selectAutoCount(int count);
    void OnBtnAutoPlayClicked();
    void OnStopAutoPlayClicked();
    void closeView();

    QList<ReelView*> bonusReels() const { return lstBonusReel.all(); }
    QList<CollectiveView*> meters() const { return lstMeter.all(); }
    ReelView* reel(int index) const { return lstReel[index]; }
    // May be null, so a caller has to test it.
    QQuickItem* flightLayer() const { return flightsLayer; }
    QString pictureOf(int symbol) const;
    // How long the reels of a spin take to land, as the collectibles wait for them.
    double GetTotalTimeRoll() const { return autoPlay.isOn() ? autoMultiplyTime + 1 : 2; }
    bool isSpinning() const { return m_isSpinning; }
    int betIndex() const { return bets.index(); }

signals:
    void familyChanged();

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void enterResponse(const SL3_0_Response& reply);
    void reconnectResponse(const SL3_0_Response& reply);
    void playResponse(const SL3_1_Response& reply);
    void stepPush(const SL3_4_Push& push);
    void configPush(const SlotConfigChange& change);
    void showBets();
    void showAuto();
    void CallPlayRequest();
    void clearCells();
    // Every spin has to end here, or the spin button stays disabled.
    void endSpin();

    // Static and given a QPointer because it can outlive the window, where a member routine would
    // be left with a dangling this.
    static Routine spinRoutine(QPointer<Slot33MainView> view, SL3_1_Response reply, Money bet, bool isAuto);
    static Routine showWinLines(QPointer<Slot33MainView> view, QList<LineResult> lines, int spin);

    QString m_family = QStringLiteral("SL3");
    int gameIndex = 1;
    // Seconds a reel spins in auto play, against one second by hand.
    double autoMultiplyTime = 0.2;
    // Goes with the bet to slot_spin::winSize, which chooses between the plain banner and the two
    // larger effects.
    int bigWinValue = 60;
    int superWinValue = 100;

    std::unique_ptr<SlotInterface> slotInterface;
    // Empty until the first enter reply; until then no spin, reconnect or leave request is sent.
    std::optional<SL3_0_Response> roomData;
    slot_spin::BetLevels bets;
    slot_spin::AutoPlay autoPlay;
    bool m_isSpinning = false;
    // True from the request to its reply, while m_isSpinning lasts until the effects are over.
    // Together they tell a lost spin from one still being shown.
    bool m_isAwaitingReply = false;
    Money m_sentBet = 0; // a spin sent again keeps its bet, and so do its win thresholds
    // Goes up with each CallPlayRequest, so that win lines of an older spin can be recognised.
    int m_spin = 0;
    // The reels are given its address, so it has to stay in place as long as they use it.
    SymbolView::Owner symbols;

    Refs<ReelView> lstReel{this, "s3Reel"};
    Refs<ReelView> lstBonusReel{this, "s3BonusReel"};
    Refs<CollectiveView> lstMeter{this, "s3Meter"};
    OptionalRef<QQuickItem> flightsLayer{this, "s3Flights"};
    Refs<BetButton> lstBets{this, "s3Bet"};
    Ref<QQuickItem> lineLayer{this, "s3Lines"};
    Ref<PotLabel> txtPotValue{this, "s3Pot"};
    Ref<Label> txtRoundId{this, "s3Round"};
    Ref<Label> txtWinUserMoney{this, "s3WinUserMoney"};
    Ref<Label> txtAutoCount{this, "s3AutoCount"};
    Ref<QQuickItem> bgAuto{this, "s3AutoPanel"};
    Ref<UIButton> btnPlay{this, "s3Spin"};
    Ref<UIButton> btnAutoPlay{this, "s3AutoPlay"};
    Ref<UIButton> btnStopAutoPlay{this, "s3StopAuto"};
    Ref<PopUpReceiveMoney> popUpReceiveMoney{this, "s3ReceiveMoney"};

    // These stay empty until AwakeView, as they are made with the code of slotInterface.
    std::optional<SL3EnterApi> enterApi;
    std::optional<SL3ReconnectApi> reconnectApi;
    std::optional<SL3StepPushApi> stepPushApi;
    std::optional<SL3PlayApi> playApi;
    // Works on playApi and is declared after it, so it is destroyed first.
    std::optional<PlayErrors> playErrors;
    CNFPushApi cnfPushApi{this, &Slot33MainView::configPush};
    RoomOutApi roomOutApi{this};
    WinLineSet lineRenders;
};

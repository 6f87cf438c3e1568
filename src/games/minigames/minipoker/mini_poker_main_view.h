// The mini poker window: three stakes in either currency, five cards that spin to the server's hand, the class of the
// hand, the win, and the pot of the stake. Auto spin plays again after each result.
#pragma once

#include "controllers/api/pkm.h"
#include "controllers/api/rom.h"
#include "engine/widgets/toggle.h"
#include "games/common/auto_play.h"
#include "games/common/play_errors.h"
#include "hub/mini_game_select.h"
#include "hub/pot_label.h"
#include "ui/dialogs/pop_up_receive_money.h"
#include "ui/widgets/card_view.h"

class MiniPokerMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::array<Money, 3> moneyBet{1000, 5000, 10000};
    // The hand's picture is its class + 1; the first is no class of the server's.
    static constexpr int resultPictureCount = 11;

    void CallReconnect() override;

    void OnBtnPlayClicked();
    void OnBtnAutoSpinClicked();
    void OnBtnSelectBetIndexClicked(int level);
    void OnBtnSelectBetClicked(Money stake);
    void SwitchMoneyType(int moneyType);

    bool canPlay() const { return m_canPlay; }
    bool isAutoSpin() const { return autoPlay.isOn(); }

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void sendEnter() { pkmEnterApi.sendRequest(); }
    void PKMEnterResponse(const PKM0_Response& reply);
    void PKMBetResponse(const PKM3_Response& reply);
    void PKMBetErrorResponse(const ErrorMessage& error) { playErrors.fail(error); }
    void PKMStepPush(const PKM2_Push& push);
    void StopAutoPlay();
    void endPlay();
    void showChoices();
    void showBalance();
    Routine waitForOpenPlay();
    // On the player's session, so that a closed window still credits the round; the view may go meanwhile.
    static Routine revealResult(QPointer<MiniPokerMainView> view, PKM3_Response reply, bool isFast);
    void spinCard(int position, const Card& card, bool isFast);

    Refs<CardView> lstCardView{this, "pokerCard"};
    Ref<> groupResult{this, "resultGroup"};
    // A picture for each class of hand; the one that a reply names is shown alone.
    Refs<> lstResult{this, "result"};
    Ref<PotLabel> txtPot{this, "pot"};
    Ref<Label> txtBalance{this, "balance"};
    Ref<Label> txtWinUserMoney{this, "winUserMoney"};
    Ref<PopUpReceiveMoney> PopUpReceiveMoney_{this, "receiveMoney"};
    Refs<Toggle> levels{this, "pokerLevel"};
    Ref<Toggle> tgMain{this, "pokerMain"};
    Ref<Toggle> tgSecond{this, "pokerSecond"};
    Ref<Toggle> tgAuto{this, "pokerAuto"};
    Ref<UIButton> btnPlay{this, "pokerPlay"};
    Ref<UIButton> btnHistory{this, "pokerHistory"};
    Ref<UIButton> btnTop{this, "pokerTop"};

    PKMEnterApi pkmEnterApi{this, &MiniPokerMainView::PKMEnterResponse};
    PKMReconnectApi pkmReconnectApi{this, &MiniPokerMainView::PKMEnterResponse};
    PKMBetApi pkmBetApi{this, &MiniPokerMainView::PKMBetResponse, &MiniPokerMainView::PKMBetErrorResponse};
    PKMStepPushApi pkmStepPushApi{this, &MiniPokerMainView::PKMStepPush};
    PlayErrors playErrors{this, pkmBetApi, 1};

    int currentBetIndex = 0;
    Money currentBetValue = moneyBet[0];
    int moneyType = 0;
    bool m_canPlay = true;
    bool isCanPlayPush = false;
    AutoPlay autoPlay; // without end, as the slot machines count it
    bool m_isRevealing = false;
    std::optional<PKM0_Response> roomInfo;
    RoutineHandle m_enterWait;
    RoutineHandle m_result;
};

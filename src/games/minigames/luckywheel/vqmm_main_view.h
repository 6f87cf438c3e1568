// The lucky wheel window: three wheels, one spin at a time for a fixed price in the main currency or a free turn. The
// server draws a sector of each wheel; the window turns them there and then shows the prizes.
#pragma once

#include "controllers/api/spn.h"
#include "games/common/prize_wheel.h"
#include "hub/mini_game_select.h"
#include "ui/dialogs/pop_up_receive_money.h"

class VQMMMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    void CallReconnect() override;
    void OnBtnSpinClicked();

    bool canSpin() const { return m_canSpin; }
    // The prizes of one reply, one line each and coloured, as markup and the values that fill it.
    static std::pair<QString, QStringList> resultText(const QList<VQMMItem>& items);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void SPNEnterResponse(const SPN0_Response& reply);
    void SPNBetResponse(const SPN3_Response& reply);
    void SPNBetErrorResponse(const ErrorMessage& error);
    void SPNStepPush(const SPN2_Push& push);
    void showFreeTurns();
    void showMoney(Money amount);
    void showSpin();
    // On the player's session, so that a closed window still pays; the view may go meanwhile.
    static Routine ShowResult(QPointer<VQMMMainView> view, SPN3_Response reply);

    Ref<PrizeWheel> vqmmBig{this, "wheelBig"};
    Ref<PrizeWheel> vqmmSmall{this, "wheelSmall"};
    Ref<PrizeWheel> vqmmSmallest{this, "wheelSmallest"};
    Ref<Label> txtFreeSpin{this, "freeSpins"};
    Ref<Label> txtPot{this, "pot"};
    Ref<Label> txtUserMoney{this, "balance"};
    Ref<Label> txtWinUserMoney{this, "winUserMoney"};
    Ref<PopUpReceiveMoney> popUpReceiveMoney{this, "receiveMoney"};
    Ref<UIButton> btnSpin{this, "wheelSpin"};
    Ref<UIButton> btnHistory{this, "wheelHistory"};
    Ref<UIButton> btnTop{this, "wheelTop"};

    SPNEnterApi spnEnterApi{this, &VQMMMainView::SPNEnterResponse};
    SPNBetApi spnBetApi{this, &VQMMMainView::SPNBetResponse, &VQMMMainView::SPNBetErrorResponse};
    SPNReconnectApi vqmmReconnectApi{this, &VQMMMainView::SPNEnterResponse};
    SPNStepPushApi spnStepPushApi{this, &VQMMMainView::SPNStepPush};

    std::optional<SPN0_Response> room;
    int freeTurn = 0;
    bool m_canSpin = true;
    bool m_isPresenting = false;
    RoutineHandle m_result;
};

// The running totals bet on big and on small in Tai Xiu's main room. A tap on it is a tap on the game's tile.
#pragma once

#include "controllers/api/txm.h"
#include "ui/labels/tween_label_view.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class LobbyTXIconView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each new connection has to enter again.
    void enterRoom();

protected:
    void AwakeView() override;

private:
    void TXMEnterResponse(const TXM0_Response& room);
    void onEnterRefused(const ErrorMessage& error);
    void TXMStepPush(const TXM2_Push& push);
    void TXMPayPush(const TXM5_Push& push);
    void TXMBetPush(const TXM3_Response& push);
    void showTotals(Money big, Money small);

    Ref<UIButton> btnOpen{this, "liveTaiXiu"};
    TweenLabelView txtBetBig{this, "liveBetBig"};
    TweenLabelView txtBetSmall{this, "liveBetSmall"};

    TXMEnterApi txmEnterAPI{this, &LobbyTXIconView::TXMEnterResponse, &LobbyTXIconView::onEnterRefused};
    TXMStepPushApi txmStepPushApi{this, &LobbyTXIconView::TXMStepPush};
    TXMPayPushApi txmPayPushApi{this, &LobbyTXIconView::TXMPayPush};
    TXMBetPushApi txmBetPushApi{this, &LobbyTXIconView::TXMBetPush};
};

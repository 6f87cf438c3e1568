// The main currency sent to another player, or to an agent handed over by the agents list; each by a one-time code.
#pragma once

#include "controllers/api/dli.h"
#include "controllers/api/tfb.h"
#include "engine/widgets/input_field.h"
#include "ui/request_lock.h"
#include "views/lobby/cash/code_panel.h"

class TransferGoldView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // The agent to pay; an edit of the receiver makes it a player again.
    void SetUserIdReceive(const QString& agentId, const QString& agentName);
    bool isToAgent() const { return objIconDL->isVisible(); }

    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void dropAgent();
    void onSent(const OkResponse& response);

    Ref<InputField> tbReceive{this, "transferTo"};
    Ref<InputField> tbAmount{this, "transferAmount"};
    Ref<InputField> tbNote{this, "transferNote"};
    Ref<> objIconDL{this, "transferAgent"};
    Ref<CodePanel> codePanel{this, "codePanel"};
    Ref<UIButton> btnAccept{this, "transfer"};

    TransferGoldToDLApi transferGoldToDLApi{this, &TransferGoldView::onSent};
    GoldTransferApi goldTransferApi{this, &TransferGoldView::onSent};
    RequestLock lock{this, {&btnAccept}};

    QString userReceiveId;
    QString userReceiveName;
};

/*
 * Checks the transfer form field by field and sends it by one of two requests, to an agent or to a
 * player. The agent's icon is the switch: isToAgent reads its visibility, so icon, id and name are
 * set together in SetUserIdReceive and cleared together in dropAgent. One lock guards both
 * requests.
 */
#include "views/lobby/cash/transfer_gold_view.h"

#include "config/server_configs.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/cash/amounts.h"
#include "views/lobby/cash/form_error.h"

void TransferGoldView::AwakeView()
{
    lock.guard(transferGoldToDLApi);
    lock.guard(goldTransferApi);
    // Whatever the player changes in the receiver, it is a player that is paid.
    tbReceive->onValueChanged.add(this, [this](const QString& text) {
        if (text != userReceiveName)
            dropAgent();
    });
    btnAccept->onClick.add(this, &TransferGoldView::OnBtnAcceptClicked);
}

void TransferGoldView::onActivated()
{
    ViewBase::onActivated();
    tbNote->setText({});
    tbAmount->setText({});
    // Puts back an agent that was set before the page was shown; without one the field starts
    // empty.
    tbReceive->setText(userReceiveName);
    objIconDL->setVisible(!userReceiveName.isEmpty());
    codePanel->refresh();
}

void TransferGoldView::onDeactivated()
{
    // An agent lasts for one showing: the next one pays a player unless SetUserIdReceive is called
    // again.
    dropAgent();
    ViewBase::onDeactivated();
}

void TransferGoldView::SetUserIdReceive(const QString& agentId, const QString& agentName)
{
    userReceiveId = agentId;
    // Stored before the field is filled, so that the change handler finds the text equal to the
    // name and keeps the agent.
    userReceiveName = agentName;
    tbReceive->setText(agentName);
    objIconDL->setVisible(!agentName.isEmpty());
}

void TransferGoldView::dropAgent()
{
    objIconDL->setVisible(false);
    userReceiveId.clear();
    userReceiveName.clear();
}

void TransferGoldView::OnBtnAcceptClicked()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    if (tbReceive->text().isEmpty())
        return showFormError("TRANFER_ERROR_TYPE_RECEIVER");
    if (tbAmount->text().isEmpty())
        return showFormError("TRANFER_ERROR_TYPE_VALUE");
    const std::optional<Money> amount = Amounts::parse(tbAmount->text());
    if (!amount)
        return showFormError("TRANFER_ERROR_VALUE_INVALID");
    // The whole balance may be sent: with 50,000 an amount of 50,000 passes and 50,001 is refused.
    if (*amount > user->money())
        return showFormError("TRANFER_ERROR_VALUE_NOT_ENOUGH");
    if (tbNote->text().isEmpty())
        return showFormError("SHOP_SLECT_DESCRIPTION_ERROR");
    // The lock comes last, so a form that fails a check does not leave it held.
    if (!codePanel->checkCode() || !lock.acquire())
        return;
    if (isToAgent()) {
        transferGoldToDLApi.sendRequest(userReceiveId, tbReceive->text(), *amount, tbNote->text(), codePanel->smsCode(),
                                        codePanel->appCode());
    } else {
        goldTransferApi.sendRequest(tbReceive->text(), tbNote->text(), codePanel->smsCode(), codePanel->appCode(),
                                    *amount);
    }
}

void TransferGoldView::onSent(const OkResponse&)
{
    DialogManager::announce(formatText(LanguageManager::LoadKey("TRANFER_SUCCESSFULY"), serverConfigs().Gold));
}

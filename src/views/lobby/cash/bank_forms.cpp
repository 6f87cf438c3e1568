#include "views/lobby/cash/bank_contacts.h"
#include "views/lobby/cash/change_bank_info_view.h"
#include "views/lobby/cash/form_error.h"
#include "views/lobby/cash/order_buy_bank_view.h"
#include "views/lobby/cash/transfer_to_bank_view.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/tracking_events.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "views/lobby/cash/amounts.h"

namespace {

HTTPConfig web()
{
    return serverConfigs().WebConfig.value_or(HTTPConfig());
}

// The first rule that fails, by its key; the rules are in the order that the form checks them.
bool passes(std::initializer_list<std::pair<bool, const char*>> rules)
{
    for (const auto& [failed, key] : rules) {
        if (failed) {
            showFormError(key);
            return false;
        }
    }
    return true;
}

} // namespace

QString BankContacts::hotlineAddress(QString hotline)
{
    hotline.remove(u'.').remove(u' ');
    if (hotline.startsWith(u'0'))
        hotline.remove(0, 1);
    return hotline.isEmpty() ? QString() : "tel://+84" + hotline;
}

void BankContacts::AwakeView()
{
    btnHotLine->onClick.add(this, [] {
        if (const QString address = hotlineAddress(web().HotLineBank); !address.isEmpty())
            CallUtils::MakeACall(address);
    });
    btnFanpage->onClick.add(this, [] {
        if (const QString page = web().LinkFanpageBank; !page.isEmpty())
            OpenUrlStatic::ApplicationOpenURL(page);
    });
}

void TransferToBankView::AwakeView()
{
    lock.guard(bankTransferConfirmApi);
    bankInfoApi.handler.add(this, [this](const QList<Bank>& banks) { bankChooser->setBanks(banks); });
    bankChooser->OnBankSelected(defaultBankId);
    bankInfoApi.sendRequest();
    btnAccept->onClick.add(this, &TransferToBankView::OnBtnAcceptTransferClicked);
}

void TransferToBankView::onActivated()
{
    UIPage::onActivated();
    for (InputField* field : {tbBankNumber.get(), tbBankAccountName.get(), tbGold.get(), tbDescription.get()})
        field->setText({});
    codePanel->refresh();
}

void TransferToBankView::OnBtnAcceptTransferClicked()
{
    // As typed: a note of blanks is a note.
    if (!passes({{bankChooser->bankId().isEmpty(), "SHOP_SLECT_BANK_ERROR"},
                 {tbBankNumber->text().isEmpty(), "SHOP_ENTER_ACCOUNT"},
                 {tbBankAccountName->text().isEmpty(), "SHOP_SLECT_ACCOUNT_ERROR"},
                 {tbGold->text().isEmpty(), "SHOP_SLECT_COIN_ERROR"},
                 {tbDescription->text().isEmpty(), "SHOP_SLECT_DESCRIPTION_ERROR"}}))
        return;
    const std::optional<Money> amount = Amounts::parse(tbGold->text());
    if (!amount)
        return showFormError("TRANFER_ERROR_VALUE_INVALID");
    if (!codePanel->checkCode() || !lock.acquire())
        return;
    bankTransferConfirmApi.sendRequest(bankChooser->bankId(), tbBankNumber->text().trimmed(),
                                       tbBankAccountName->text().trimmed(), *amount, tbDescription->text().trimmed(),
                                       codePanel->appCode(), codePanel->smsCode());
}

void TransferToBankView::BankTransferConfirmResponse(const BNK1_Response& response)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
}

void ChangeBankInfoView::AwakeView()
{
    lock.guard(updateInfoApi);
    validators = {
        NonNullValidator(txtBankAccountName, "Tên chủ thẻ ATM"),
        NonNullValidator(txtBankAccount, "Số thẻ ATM"),
        SizeValidator(txtBankAccount, "Số thẻ ATM", 6, 32),
        DigitValidator(txtBankAccount, "Số thẻ ATM"),
    };
    bankInfoApi.handler.add(this, [this](const QList<Bank>& banks) { bankChooser->setBanks(banks); });
    bankInfoApi.sendRequest();
    btnAccept->onClick.add(this, &ChangeBankInfoView::OnBtnAcceptChangeBankInfoClicked);
}

void ChangeBankInfoView::onActivated()
{
    UIPage::onActivated();
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    // The player's own bank, which the form sends unless another is chosen.
    bankChooser->OnBankSelected(user->bankId);
    txtBankAccountName->setText(user->bankAccountName);
    txtBankAccount->setText(user->bankAccount);
    txtBankBranchName->setText(user->bankBranchName);
}

void ChangeBankInfoView::OnBtnAcceptChangeBankInfoClicked()
{
    if (const std::optional<QString> failure = firstFailure(validators)) {
        DialogManager::announce(*failure);
        return;
    }
    if (!lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    updateInfo = {};
    updateInfo.bankId = bankChooser->bankId();
    updateInfo.bankAccount = txtBankAccount->text().trimmed();
    updateInfo.bankAccountName = txtBankAccountName->text().trimmed();
    updateInfo.bankBranchName = txtBankBranchName->text().trimmed();
    updateInfoApi.sendRequest(updateInfo);
}

void ChangeBankInfoView::UpdateInfoResponse(const OkResponse&)
{
    DialogManager::ShowLoading(false);
    DialogManager::announce(LanguageManager::LoadKey("CHANGE_ATM_NUMBER_SUCCESS"),
                            {this, [this] {
                                 if (std::optional<User>& user = loggedInUser()) {
                                     for (auto [mine, sent] : {std::pair{&user->bankId, &updateInfo.bankId},
                                                               {&user->bankAccount, &updateInfo.bankAccount},
                                                               {&user->bankAccountName, &updateInfo.bankAccountName},
                                                               {&user->bankBranchName, &updateInfo.bankBranchName}}) {
                                         if (!sent->isEmpty())
                                             *mine = *sent;
                                     }
                                 }
                                 Broadcast::UpdateUserInfo();
                                 BackPage();
                             }});
}

void OrderBuyBankView::AwakeView()
{
    lock.guard(orderBuyBankApi);
    bankInfoApi.handler.add(this, [this](const QList<Bank>& banks) { bankChooser->setBanks(banks); });
    const std::optional<User>& user = loggedInUser();
    tbPhone->setText(user ? user->phone : QString());
    bankChooser->OnBankSelected(defaultBankId);
    bankInfoApi.sendRequest();
    TrackingEvents::Instance().Track("ShopĐM" + defaultBankId, true);
    btnAccept->onClick.add(this, &OrderBuyBankView::OnBtnAcceptClicked);
}

void OrderBuyBankView::OnBtnAcceptClicked()
{
    if (!passes({{bankChooser->bankId().isEmpty(), "SHOP_SLECT_BANK_ERROR"},
                 {tbBankNumber->text().trimmed().isEmpty(), "SHOP_ENTER_ACCOUNT"},
                 {tbBankAccountName->text().trimmed().isEmpty(), "SHOP_SLECT_ACCOUNT_ERROR"},
                 {tbAmount->text().trimmed().isEmpty(), "SHOP_SLECT_COIN_ERROR"},
                 {tbPhone->text().trimmed().isEmpty(), "SHOP_ENTER_PHONE_NUMBER"},
                 {tbNote->text().trimmed().isEmpty(), "SHOP_SLECT_DESCRIPTION_ERROR"}}))
        return;
    const std::optional<Money> amount = Amounts::parse(tbAmount->text());
    if (!amount)
        return showFormError("TRANFER_ERROR_VALUE_INVALID");
    if (lock.acquire())
        orderBuyBankApi.sendRequest(bankChooser->bankId(), tbBankNumber->text().trimmed(),
                                    tbBankAccountName->text().trimmed(), *amount, tbPhone->text().trimmed(),
                                    tbNote->text().trimmed());
}

void OrderBuyBankView::onOrdered(const MessageResponse& response)
{
    DialogManager::announce(response.message);
}

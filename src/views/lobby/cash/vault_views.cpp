/*
 * Deposit and withdrawal follow one path: amount reads the field, the lock is taken, the request
 * goes out, and onDone announces the answer and asks for the vault's balance again. That balance
 * is never worked out here; it is shown as the server reports it. The history tab stands apart and
 * only reloads its table.
 */
#include "views/lobby/cash/vault_views.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"
#include "views/lobby/cash/amounts.h"

namespace {

constexpr auto yellow = "<color=#ffff00>{0}</color>";

// Filled in two passes: formatText puts the yellow wrapper into the text's placeholder, and the
// wrapper's own {0} is left for the amount, which setMarkup receives separately.
void showAmount(Label* label, const QString& key, Money amount)
{
    label->setMarkup(formatText(LanguageManager::LoadKey(key), yellow), StringClass::FormatFormMoney(amount));
}

} // namespace

void VaultTab::onActivated()
{
    ViewBase::onActivated();
    tbAmount->setText({});
    // Zero stands in until the reply comes, so the figure of the last showing is not taken for the
    // current one.
    showAmount(lblVault, "SAFE_BALANCE_IN_SAFE", 0);
    currentGoldInVaultApi.sendRequest();
}

void VaultTab::OnVaultResponse(const KST0_Response& response)
{
    DialogManager::ShowLoading(false);
    showAmount(lblVault, "SAFE_BALANCE_IN_SAFE", response.money);
}

std::optional<Money> VaultTab::amount() const
{
    // Chosen before parsing but used only if that fails. A field with nothing but spaces counts as
    // empty and asks for a value; other text that does not parse is called invalid.
    const QString key =
        tbAmount->text().trimmed().isEmpty() ? "TRANFER_ERROR_TYPE_VALUE" : "TRANFER_ERROR_VALUE_INVALID";
    const std::optional<Money> amount = Amounts::parse(tbAmount->text());
    if (!amount)
        DialogManager::announce(LanguageManager::LoadKey(key));
    return amount;
}

void VaultTab::onDone(const MessageResponse& response)
{
    tbAmount->setText({});
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
    // The answer brings a message, not a balance, so the vault is asked again.
    currentGoldInVaultApi.sendRequest();
}

void VaultInView::AwakeView()
{
    lock.guard(sendGoldToVaultApi);
    // From the record, which the notice may not have reached yet.
    Broadcast::RegisterUpdateMoney(this, [this](Money, int) { showAvailable(); });
    btnAccept->onClick.add(this, &VaultInView::OnBtnAcceptClicked);
    // Submitting the field does not go through the button, so the handler itself must ask the
    // lock.
    tbAmount->onSubmit.add(this, &VaultInView::OnBtnAcceptClicked);
}

void VaultInView::onActivated()
{
    VaultTab::onActivated();
    showAvailable();
}

void VaultInView::showAvailable()
{
    // Without a user the label keeps what it showed.
    if (const std::optional<User>& user = loggedInUser())
        showAmount(lblAvailable, "SAFE_AVAILABLE_BALANCE", user->money());
}

void VaultInView::OnBtnAcceptClicked()
{
    const std::optional<Money> money = amount();
    // The amount is read first: a bad one returns before the lock is taken, and the player can
    // correct it and try again.
    if (!money || !lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    sendGoldToVaultApi.sendRequest(*money);
}

void VaultOutView::AwakeView()
{
    lock.guard(drawGoldFromVaultApi);
    btnAccept->onClick.add(this, &VaultOutView::OnBtnAcceptClicked);
}

void VaultOutView::onActivated()
{
    VaultTab::onActivated();
    // Renewed at each showing, after the shared part has cleared the amount and asked for the
    // balance.
    codePanel->refresh();
}

void VaultOutView::OnBtnAcceptClicked()
{
    // The server checks the code.
    const std::optional<Money> money = amount();
    if (!money || !lock.acquire())
        return;
    DialogManager::ShowLoading(true);
    drawGoldFromVaultApi.sendRequest(*money, codePanel->smsCode(), codePanel->appCode());
}

Columns<VaultHistoryEntity> VaultHistoryView::columns()
{
    using Row = VaultHistoryEntity;
    const auto time = [](const Row& row, int) { return Cell{columns::onTwoLines(row.time)}; };
    return {
        {{"time", LanguageManager::LoadKey("COLUMN_TIME"), 2}, time},
        columns::text("service", LanguageManager::LoadKey("VAULT_SERVICE"), &Row::service),
        columns::text("round", LanguageManager::LoadKey("VAULT_REFERENCE"), &Row::match_id),
        columns::money("bet", LanguageManager::LoadKey("VAULT_AMOUNT"), &Row::bet_value),
        columns::text("result", LanguageManager::LoadKey("VAULT_NOTE"), &Row::info, 4),
    };
}

void VaultHistoryView::AwakeView()
{
    // The list is described once, with token, user and page left as placeholders in the address;
    // each showing then reloads it.
    table->setList(WebList(QString(ServerConfigs::HistoryVault) + "{token}{user_id}{page}", columns()));
}

void VaultHistoryView::onActivated()
{
    ViewBase::onActivated();
    table->reload();
}

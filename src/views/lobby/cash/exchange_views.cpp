/*
 * Changes the main currency into the second one in two ways. BuySilverView requests its packages
 * when it wakes, keeps the id picked in the chooser, and sends that id from the accept button
 * under a request lock. CashInExchangeView lists packages and sends the tapped one after its
 * dialog is confirmed. Neither view computes a balance: the chooser page shows what the user
 * record or a money notice gives it.
 */
#include "views/lobby/cash/exchange_views.h"

#include "config/game_message.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

// Both package requests pass this id; with nobody logged in it is an empty string, so the callers
// need no check of their own.
QString userId()
{
    return loggedInUser() ? loggedInUser()->userId : QString();
}

} // namespace

void BuySilverView::AwakeView()
{
    Broadcast::RegisterUpdateUserInfo(this, [this] { UpdateUserInfo(); });
    // A notice comes before the record stores its amount: the notice's own amount is the one to show.
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) {
        if (moneyType == MoneyType::Main && loggedInUser())
            showBalance(amount);
    });
    btnChoice->onClick.add(this, [this] {
        if (chooser->isVisible())
            chooser->HideDropDown();
        else
            chooser->ShowDropDown();
    });
    // The chooser shows the packages last first.
    chooser.itemClickCallback.add(this, [this](const QString&, int index) {
        // With three packages, position 0 in the chooser is lstItem[2] and position 2 is
        // lstItem[0]. An index out of range gives a default package from value() rather than an
        // invalid access.
        OnItemSelected(QString::number(lstItem.value(lstItem.size() - 1 - index).id));
    });
    exchangeApi.handler.add(this, [](const CashInExchangeResponse&) {
        DialogManager::announce(LanguageManager::LoadKey("EXCHANGE_SILVER_SUCCESS"));
    });
    lock.guard(exchangeApi);
    btnAccept->onClick.add(this, &BuySilverView::OnBtnAcceptClicked);
    listApi.sendRequest(userId());
}

void BuySilverView::onActivated()
{
    ViewBase::onActivated();
    // Each activation drops the earlier choice, so the button text, the received amount of 0 and
    // selectedId agree again, and accepting sends nothing until a package is picked.
    selectedId.clear();
    btnChoice->setText("Chọn số " + serverConfigs().Gold + " cần chuyển");
    UpdateUserInfo();
    lblReceived->setMarkup("Số {0} nhận được: <color=yellow>0</color>", serverConfigs().Silver);
}

void BuySilverView::UpdateUserInfo()
{
    if (const std::optional<User>& user = loggedInUser())
        showBalance(user->money());
}

void BuySilverView::showBalance(Money money)
{
    lblBalance->setMarkup("Số dư {0}: <color=yellow>{1}</color>", serverConfigs().Gold,
                          StringClass::FormatFormMoney(money));
}

void BuySilverView::onPackages(const QList<MenhGia>& packages)
{
    lstItem.clear();
    for (const MenhGia& package : packages) {
        // Packages without a positive price and yield are dropped before the names are built. Both
        // the names and the click handler work from this filtered list, which keeps their
        // positions in step.
        if (package.money > 0 && package.value > 0)
            lstItem.append(package);
    }
    QStringList names;
    // Prepending reverses the order: prices 10, 20, 50 are shown as 50, 20, 10. The click
    // handler's index arithmetic depends on this, so the two must change together.
    for (const MenhGia& package : std::as_const(lstItem))
        names.prepend(StringClass::FormatFormMoney(package.money) + " " + serverConfigs().Gold);
    chooser.replace(names);
}

void BuySilverView::OnItemSelected(const QString& id)
{
    selectedId = id;
    for (const MenhGia& package : std::as_const(lstItem)) {
        if (QString::number(package.id) != id)
            continue;
        btnChoice->setText(StringClass::FormatFormMoney(package.money) + " " + serverConfigs().Gold);
        lblReceived->setMarkup("Số {0} nhận được <color=yellow>{1}</color>", serverConfigs().Silver,
                               StringClass::FormatFormMoney(package.value));
    }
    if (chooser->isVisible())
        chooser->HideDropDown();
}

void BuySilverView::OnBtnAcceptClicked()
{
    bool isNumber = false;
    const int id = selectedId.toInt(&isNumber);
    // With no choice, toInt fails on the empty text and && stops before the lock is taken; the
    // other order would take the lock with no request to follow.
    if (isNumber && lock.acquire())
        exchangeApi.sendRequest(id);
}

void CashInExchangeItemView::bind(const MenhGia& package, int index)
{
    money->setText(StringClass::FormatFormMoney(package.money));
    moneyKhoa->setText(StringClass::FormatFormMoney(package.value));
    setObjectName("package" + QString::number(index));
}

void CashInExchangeView::AwakeView()
{
    list.follow(listApi);
    list->OnLoadData.add(this, [this] { listApi.sendRequest(userId()); });
    list.itemClickCallback.add(this, [this](const MenhGia& package, int) { OnBtnClick(package); });
}

void CashInExchangeView::OnBtnClick(const MenhGia& package)
{
    // The callback holds its own copy of the package, so the id sent is that of the tapped package
    // even if the list is reloaded while the dialog is open.
    DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                    .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = GameMessage::CashoutConfirm,
                                    .okCallback = {this, [this, package] { exchangeApi.sendRequest(package.id); }}});
}

void CashInExchangeView::onExchanged(const CashInExchangeResponse& response)
{
    DialogManager::ShowNotification(response.message);
}

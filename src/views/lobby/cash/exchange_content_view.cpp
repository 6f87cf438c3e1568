/*
 * Takes a card exchange from the list of cards through the detail of one to its confirmation.
 * Picking a card clears `data` and asks for the detail, and the answer fills `data` again, so a
 * value there means the page shows a card that can be sent. The confirmation returns to the list,
 * which is then asked for anew.
 */
#include "views/lobby/cash/exchange_content_view.h"

#include "core/string_class.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

// Positions in `pages`, and in `tabs` for the buttons, so the order of those elements must match
// these numbers.
constexpr int listTab = 0;
constexpr int historyTab = 1;
constexpr int detailTab = 2;

} // namespace

QString WaitTimer::textOf(qint64 seconds)
{
    return "Đại gia vui lòng đợi " + StringClass::ConvertSecondToTime(double(seconds), true) + " !";
}

void CardExchangeView::bind(const IAPCard& card, int index)
{
    name->setText(StringClass::FormatFormMoney(card.value));
    setObjectName("card" + QString::number(index));
}

void ExchangeContentView::AwakeView()
{
    lock.guard(confirmApi);
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.add(this, [this, i] { ShowContent(i); });
    CashOutCollectionView.itemClickCallback.add(this, [this](const IAPCard& card, int) { bind(card); });
    btnKind->onClick.add(this, [this] {
        if (dropDown->isVisible())
            dropDown->HideDropDown();
        else
            dropDown->ShowDropDown();
    });
    dropDown.itemClickCallback.add(this, [this](const QString& kind, int) {
        chosenKind = kind;
        btnKind->setText(kind);
        dropDown->HideDropDown();
    });
    btnExchange->onClick.add(this, &ExchangeContentView::OnDoiClick);
    // A refused detail also ends its loading look.
    detailApi.handlerError.add(this, [this](const ErrorMessage& error) {
        // Only the loading look ends here. The content stays hidden and `data` stays empty, so
        // OnDoiClick does nothing until another card is picked.
        effect->setVisible(false);
        handleErrorMessage(detailApi.code(), detailApi.type(), error);
    });
}

void ExchangeContentView::onActivated()
{
    BaseContentView::onActivated();
    ShowContent(listTab);
}

void ExchangeContentView::ShowContent(int tab)
{
    for (int i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(i == tab);
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->setOn(i == tab);
    // Each return to the list asks the server again, which renews both the cards and the waiting
    // time.
    if (tab == listTab) {
        CashOutCollectionView->showLoading();
        api.sendRequest();
    }
}

void ExchangeContentView::onList(const CashOutListReponse& reply)
{
    QList<IAPCard> cards;
    for (const IAPCard& card : reply.data) {
        // Entries without a positive value are left out of the list.
        if (card.value > 0)
            cards.append(card);
    }
    CashOutCollectionView.replace(cards);
    if (reply.remainingTime <= 0) {
        shadowLayer->setVisible(false);
        // A countdown from an earlier reply may still be running, and this reply says that the
        // wait is over.
        message.DisableTimer();
        return;
    }
    shadowLayer->setVisible(true);
    message->setText("Đại gia vui lòng đợi " + QString::number(reply.remainingTime) + " !");
    // The layer goes away when the count ends, without another request.
    message.start(reply.remainingTime, [this] { shadowLayer->setVisible(false); });
}

void ExchangeContentView::bind(const IAPCard& card)
{
    ShowContent(detailTab);
    effect->setVisible(true);
    content->setVisible(false);
    // Emptied before the request, so the previous card cannot be sent while the new one loads.
    data.reset();
    detailApi.sendRequest(card.id);
}

void ExchangeContentView::onDetail(const CashOutDetailResponse& reply)
{
    data = reply;
    effect->setVisible(false);
    content->setVisible(true);
    if (!reply.type.isEmpty()) {
        // The first kind is preselected, so the player can go on without opening the list of
        // kinds.
        chosenKind = reply.type.first();
        btnKind->setText(chosenKind);
        dropDown.replace(reply.type);
    }
    menhGia->setText(StringClass::FormatFormMoney(reply.money));
    cost->setText(StringClass::FormatFormMoney(reply.cost));
    // Empties both codes, so one typed for another card is not carried over.
    codePanel->refresh();
}

void ExchangeContentView::OnDoiClick()
{
    // The order matters. Without a loaded card or a kind the click does nothing, and no error
    // about the code appears; the lock comes last, so a blank code does not leave it held.
    if (!data || chosenKind.isEmpty() || !codePanel->checkCode() || !lock.acquire())
        return;
    // One card, at one card's cost: what the page shows is what is sent.
    CashOutConfirmRequest request{.cardType = chosenKind.toLower(),
                                  .cardValue = data->money,
                                  .otp = codePanel->smsCode(),
                                  .token = codePanel->appCode()};
    request.userId = loggedInUser() ? loggedInUser()->userId : QString();
    confirmApi.send(request);
}

void ExchangeContentView::onConfirmed(const CashOutConfirmRespone& reply)
{
    DialogManager::ShowNotification(reply.message);
    // Loads the list again, so a waiting time that the server now reports covers the cards at
    // once.
    ShowContent(listTab);
}

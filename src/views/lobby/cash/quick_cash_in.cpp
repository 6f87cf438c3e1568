/*
 * Tops up from a popup, by SMS, store product or phone card. Each activation requests the offers;
 * the reply is turned into rows, and a tapped row leads either to the SMS popup or to a store
 * purchase. The card form sends the selected carrier with the typed serial and code under a
 * request lock. The store's product list is shared through StoreReceipts, so the rows and that
 * list must be built with the same filter and order.
 */
#include "views/lobby/cash/quick_cash_in.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "views/common/wallet_notices.h"
#include "views/lobby/cash/store_receipts.h"
#include "views/lobby/cash/top_up.h"

namespace {

// What the SMS package of that price brings, by the player's rank; 0 when no package has it.
Money smsAmount(int price, bool isVip)
{
    if (const std::optional<SmsConfig>& config = serverConfigs().SmsConfig) {
        for (const SmsType& package : config->smsType) {
            // The first package with exactly this price decides; the configuration may be absent
            // or lack the price, and both cases end in 0.
            if (package.price == price)
                return isVip ? package.kimVip : package.kim;
        }
    }
    return 0;
}

bool isVip()
{
    // Any rank above 0 counts, and nobody logged in counts as no rank.
    return loggedInUser() && loggedInUser()->vip > 0;
}

} // namespace

QList<QuickCashIn::Row> QuickCashIn::rowsOf(const QList<CardType>& offers, bool allowsSms, bool isVip)
{
    QList<Row> rows;
    // Counts store products and not rows, because SMS rows and skipped offers must not shift a
    // product's position. For an SMS entry, product A, a product without an id and product B, the
    // rows are 20,000, 100,000, A with index 0 and B with index 1.
    int products = 0;
    for (const CardType& offer : offers) {
        // When SMS is not allowed, such an entry falls to the next test, fails it as well and
        // gives no row.
        if (offer.type == CardType::sms && allowsSms) {
            for (const int price : smsPrices)
                rows.append(
                    {"SMS", StringClass::FormatFormMoney(price) + " VNĐ", smsAmount(price, isVip), true, price});
        } else if (offer.type == CardType::store && !offer.productId.isEmpty()) {
            rows.append({offer.name, StringClass::FormatFormMoney(offer.price) + " VNĐ",
                         isVip ? offer.kimVip : offer.kim, false, products++});
        }
    }
    return rows;
}

void QuickCashIn::AwakeView()
{
    UIPopUp::AwakeView();
    lock.guard(cadApi);
    // The button's position is captured by value and serves as the index into cardType, so the
    // buttons must stand in the order of that array.
    for (int i = 0; i < carriers.size(); ++i)
        carriers[i]->onClick.add(this, [this, i] { OnCadClicked(i); });
    btnTopUp->onClick.add(this, &QuickCashIn::OnNapCadClicked);
    for (int row = 0; row < offers.size(); ++row)
        offers[row]->onClick.add(this, [this, row] { tapRow(row); });
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) {
        if (moneyType == MoneyType::Main)
            lbKim->setText(StringClass::FormatFormMoney(amount));
        else if (moneyType == MoneyType::Second)
            lbKimKhoa->setText(StringClass::FormatFormMoney(amount));
    });
    // A rank that changes while rows are shown changes what each brings.
    Broadcast::RegisterUpdateVip(this, [this](int) { onOffers(m_offers); });
    // Selects the first carrier so that the toggles, the text and currentCode agree before any
    // tap.
    OnCadClicked(0);
    startBilling();
}

void QuickCashIn::startBilling()
{
    // The popup lives with the hub, so this happens once a run; the plug-in's purchases go to the one receipt sender.
    platform().billing->onCreate({
        .purchaseSuccess =
            [](const QString& signedData, const QString& signature) {
                StoreReceipts::Instance().deliverSigned(signedData, signature);
            },
        .purchaseError = [](const QString&) {},
        .purchaseDebug = [](const QString& text) { LogManager::LogNormal("PurchaseDebug: " + text); },
    });
}

void QuickCashIn::onActivated()
{
    UIPopUp::onActivated();
    if (const std::optional<User>& user = loggedInUser()) {
        lbKim->setText(StringClass::FormatFormMoney(user->money()));
        lbKimKhoa->setText(StringClass::FormatFormMoney(user->money_k()));
    }
    serial->setText({});
    pin->setText({});
    // Rows stay hidden until the new offers arrive, so an earlier list is not shown in the
    // meantime.
    for (UIButton* row : offers.all())
        row->setVisible(false);
    cardTypeApi.sendRequest();
}

void QuickCashIn::onOffers(const QList<CardType>& list)
{
    // After a rank change, list is m_offers itself; the self-assignment leaves it intact and the
    // rows are worked out again without a request.
    m_offers = list;
    m_rows = rowsOf(list, serverConfigs().ActiveConfig.none_iap, isVip());
    QList<IAPProduct> products;
    for (const CardType& offer : list) {
        // The same test as in rowsOf, over the same list: a row's index is a position in the list
        // built here, so a change to one filter needs the same change in the other.
        if (offer.type == CardType::store && !offer.productId.isEmpty())
            products.append({offer.productId, offer.name, offer.price, 0});
    }
    // Offers without any product leave the shared list as it was; the rows then hold no product
    // that could index into it.
    if (!products.isEmpty())
        StoreReceipts::Instance().IABList = products;
    for (int row = 0; row < offers.size(); ++row) {
        // The layout has a fixed number of row items: surplus items are hidden, and offers beyond
        // the last item are not shown.
        const bool shown = row < m_rows.size();
        offers[row]->setVisible(shown);
        if (!shown)
            continue;
        offerName[row]->setText(m_rows[row].name);
        offerPrice[row]->setText(m_rows[row].price);
        offerAmount[row]->setText(StringClass::FormatFormMoney(m_rows[row].amount));
    }
}

void QuickCashIn::tapRow(int row)
{
    // A row item may exist without data behind it, for instance before the first reply.
    if (row >= m_rows.size())
        return;
    // The meaning of index depends on isSms: an SMS row passes its price, such as 20,000, and a
    // product row its position in the store list.
    if (m_rows[row].isSms)
        Screens::open(ScreenName::smsTopUp, m_rows[row].index);
    else
        StoreReceipts::Instance().buy(m_rows[row].index); // as the store page does
}

void QuickCashIn::OnCadClicked(int carrier)
{
    // Keeps the later cardType[currentCode] in range: -1 becomes 0 and 7 becomes 4.
    currentCode = std::clamp(carrier, 0, int(cardType.size()) - 1);
    cadTypeText->setText(serverConfigs().ListCadType.value(currentCode));
    for (int i = 0; i < carriers.size(); ++i)
        carriers[i]->setOn(i == currentCode);
}

void QuickCashIn::OnNapCadClicked()
{
    const std::optional<User>& user = loggedInUser();
    // The user is checked first, so the lock is not taken when nothing can be sent; a refused lock
    // drops the tap.
    if (!user || !lock.acquire())
        return;
    // The form has no face value: the server reads it from the card, and 0 says so.
    cadApi.sendRequest(pin->text(), serial->text(), QString(cardType[currentCode]), 0);
}

void QuickCashIn::onTopUp(const TRA_Response& reply)
{
    TopUp::apply(reply, "card");
    // Sent after every reply handled here, whatever its outcome, so that listeners can treat the
    // daily missions as out of date.
    BroadcastManager<DailyMissionsStale>::BroadcastMessage({});
}

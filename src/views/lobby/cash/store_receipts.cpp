/*
 * Works as a queue with one purchase in flight. sendNext starts a routine that waits for a
 * connection and a login, picks the first readable purchase of the logged-in player and sends it;
 * onCredited finishes that purchase and calls sendNext for the one behind it. The queue itself is
 * not kept here: it is rebuilt for each send from the store's unfinished purchases and
 * m_fromPlugIn. m_waiting covers the time before a request goes out and m_sending the time after,
 * and together they keep a second send from starting.
 */
#include "views/lobby/cash/store_receipts.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/network/network_client.h"
#include "engine/clock.h"
#include "network/user.h"
#include "platform/platform.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/request_lock.h"
#include "views/lobby/cash/top_up.h"

namespace {

constexpr double pollInterval = 0.1;

// Owns the listener to the logins, which outlives any page.
struct LoginListener : QObject, Singleton<LoginListener> {};

// Both halves are needed: sendWhenReady reads the user's id straight after the wait, with no check
// of its own.
bool isReady()
{
    return NetworkProcessor::state() == NetWorkState::CONNECTED && loggedInUser();
}

} // namespace

std::optional<PayloadAndroid> StoreReceipts::androidPayload(const QString& receipt)
{
    // The receipt is JSON inside JSON: Payload is a string that holds the text of a second object,
    // with the signed data and its signature, so it takes a second parse.
    const std::optional<PurchaseReceipts> outer = json::parse<PurchaseReceipts>(receipt.toUtf8());
    if (!outer || outer->Store != u"GooglePlay")
        return std::nullopt;
    std::optional<PayloadAndroid> payload = json::parse<PayloadAndroid>(outer->Payload.toUtf8());
    if (!payload || payload->json.isEmpty() || payload->signature.isEmpty())
        return std::nullopt;
    return payload;
}

void StoreReceipts::followLogins()
{
    Broadcast::RegisterUpdateUserInfo(&LoginListener::Instance(), [] {
        // Without a user, sendNext would only start a routine that sits waiting for one.
        if (loggedInUser())
            StoreReceipts::Instance().sendNext();
    });
}

void StoreReceipts::onCreated()
{
    QStringList ids;
    for (const IAPGlobal& pack : std::as_const(clientConfigs().GConfig.iaps))
        ids.append(pack.id);
    if (!platform().store->isInitialized())
        platform().store->initialize(ids);
    ViewBase::onCreated();
}

void StoreReceipts::buy(int position)
{
    const std::optional<User>& user = loggedInUser();
    // One purchase at a time: a second tap waits for the first's answer.
    if (!user || position < 0 || position >= IABList.size() || m_sending || m_waiting.isRunning())
        return;
    if (!serverConfigs().ActiveConfig.iap) {
        DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_FAILE"),
                                        .content = LanguageManager::LoadKey("STORE_OFF")});
        return;
    }
    Store& store = *platform().store;
    if (!store.isInitialized()) {
        DialogManager::ShowPopupDialog(
            {.title = LanguageManager::LoadKey("STORE_TITLE"), .content = "Buy FAIL: Not initialized."});
        return;
    }
    const QString id = IABList[position].Id;
    if (const std::optional<Store::Product> product = store.product(id); !product || !product->isAvailable) {
        DialogManager::ShowPopupDialog(
            {.title = LanguageManager::LoadKey("STORE_TITLE"),
             .content = "Buy FAIL: Not purchasing product, either is not found or is not available for purchase."});
        return;
    }
    // The store can answer after this object is gone, hence the guarded pointer. The user id goes
    // along because sendWhenReady sends a purchase only when its buyer is the logged-in player.
    store.buy(id, user->userId, [self = QPointer(this)](const Store::Outcome& outcome) {
        // A cancelled or failed purchase shows nothing: the store has said so itself.
        if (self && outcome.purchase)
            self->deliver(*outcome.purchase);
    });
}

void StoreReceipts::deliver(const Store::Purchase& purchase)
{
    // The purchase is only checked here, not handed on: sendNext reads the store's unfinished list
    // afresh, so an older purchase may go out before this one.
    if (!androidPayload(purchase.receipt)) {
        DialogManager::ShowLoading(false);
        DialogManager::announce(LanguageManager::LoadKey("STORE_RECEIPT_UNREADABLE"));
        // The player has been told, so sendWhenReady will pass over this receipt without logging
        // it.
        m_told.append(purchase.transactionId);
        return;
    }
    sendNext();
}

void StoreReceipts::deliverSigned(const QString& signedData, const QString& signature)
{
    const std::optional<User>& user = loggedInUser();
    // Wrapped in the same two layers that androidPayload unwraps, so that sendWhenReady treats
    // these like the store's own.
    const QString payload = QString(json::serialize(PayloadAndroid{signedData, signature}));
    const QString receipt = QString(json::serialize(PurchaseReceipts{"GooglePlay", {}, payload}));
    m_fromPlugIn.append({"plug-in:" + QString::number(m_fromPlugIn.size()), {}, receipt, user ? user->userId : ""});
    sendNext();
}

void StoreReceipts::sendNext()
{
    // A reply that cannot come any more: the connection it went out on is gone, or it has taken too long.
    if (m_sending &&
        (m_sentOn != NetworkClient::connectionNumber() || Clock::Instance().time() - m_sentAt >= RequestLock::limit))
        m_sending.reset();
    // Dropping m_sending above loses no purchase: it was never finished, so the next run finds it
    // among the pending ones.
    if (m_sending || m_waiting.isRunning())
        return;
    m_waiting = start(sendWhenReady());
}

Routine StoreReceipts::sendWhenReady()
{
    co_await until(isReady, pollInterval);
    // Read after the wait, so it is the player who is logged in now, not the one at the time the
    // routine was started.
    const QString buyer = loggedInUser()->userId;
    QList<Store::Purchase> pending = platform().store->unfinished() + m_fromPlugIn;
    // One purchase is sent per run. With another player's first, an unreadable one second and a
    // good one third, the third is sent; the first two stay where they are and do not block it.
    for (const Store::Purchase& purchase : pending) {
        if (purchase.buyer != buyer)
            continue; // another player's, which waits for them
        const std::optional<PayloadAndroid> payload = androidPayload(purchase.receipt);
        if (!payload) {
            if (!m_told.contains(purchase.transactionId)) {
                LogManager::LogError("A store receipt that cannot be read waits");
                m_told.append(purchase.transactionId);
            }
            continue;
        }
        // Noted before the request goes out, because onCredited finishes whatever m_sending holds.
        m_sending = purchase;
        m_sentOn = NetworkClient::connectionNumber();
        m_sentAt = Clock::Instance().time();
        DialogManager::ShowLoading(true);
        api.sendRequest(payload->json, payload->signature);
        co_return;
    }
}

void StoreReceipts::onCredited(const TRA_Response& reply)
{
    TopUp::apply(reply, "store");
    // Emptied before sendNext, which would otherwise return at once. A reply that comes with
    // nothing in flight still updates the balances but finishes no purchase.
    if (const std::optional<Store::Purchase> done = std::exchange(m_sending, std::nullopt)) {
        platform().store->finish(done->transactionId);
        m_fromPlugIn.removeIf([&](const Store::Purchase& p) { return p.transactionId == done->transactionId; });
    }
    sendNext();
}

// Does not go on to sendNext: the refused purchase is still the first that qualifies and would be
// sent again at once, over and over.
void StoreReceipts::onRefused(const ErrorMessage& error)
{
    // The purchase stays unfinished, to be sent again at the next login.
    m_sending.reset();
    handleErrorMessage(api.code(), api.type(), error);
}

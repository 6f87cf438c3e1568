// Hands the store's receipts to the game server, each only for its own buyer and once they are logged in, and tells
// the store that a purchase is delivered only when the server has answered it. One serves the whole run, so that a
// purchase outlives the page that made it, a drop of the connection and a restart.
#pragma once

#include "controllers/api/tra.h"
#include "engine/singleton.h"
#include "platform/store.h"
#include "ui/view_base.h"

struct PurchaseReceipts {
    QString Store;
    QString TransactionID;
    QString Payload;
};
BOOST_DESCRIBE_STRUCT(PurchaseReceipts, (), (Store, TransactionID, Payload))

struct PayloadAndroid {
    QString json;
    QString signature;
};
BOOST_DESCRIBE_STRUCT(PayloadAndroid, (), (json, signature))

// A store product that the server offers.
struct IAPProduct {
    QString Id;
    QString Name;
    ::Money Money{}; // its price in VND
    ::Money Receive{};
};

class StoreReceipts : public ViewBase, public Singleton<StoreReceipts> {
    Q_OBJECT

public:
    // The last list with any product in it; buttons buy by position in it.
    QList<IAPProduct> IABList;
    // Buys the product at that position, or says why it cannot.
    void buy(int position);

    // The signed data and signature of an Android receipt; nothing for another store's or a malformed one.
    static std::optional<PayloadAndroid> androidPayload(const QString& receipt);

    // After each login the unfinished purchases are sent.
    static void followLogins();

    // A purchase that the store has just delivered, or that the native plug-in reported.
    void deliver(const Store::Purchase& purchase);
    void deliverSigned(const QString& signedData, const QString& signature);

protected:
    void onCreated() override;

private:
    Routine sendWhenReady();
    void sendNext();
    void onCredited(const TRA_Response& reply);
    void onRefused(const ErrorMessage& error);

    TRAAndroidApi api{this, &StoreReceipts::onCredited, &StoreReceipts::onRefused};
    QList<Store::Purchase> m_fromPlugIn; // which no store keeps
    QStringList m_told;                  // receipts that were reported unreadable already
    std::optional<Store::Purchase> m_sending;
    int m_sentOn = 0; // the connection it went out on
    double m_sentAt = 0;
    RoutineHandle m_waiting;
};

// Services "tra" and "cam": top-ups by phone card, SMS, store receipt, e-wallet and mobile-money balance, the cash-in
// history, VIP rewards and the currency exchange, and cash-out to e-wallets and MetFone cards. Every change of a
// balance is pushed as "inf" 0.
#pragma once

#include "network/cam.h"
#include "network/tra.h"
#include "sandbox/sandbox.h"

#include <QCryptographicHash>

namespace sandbox {

class CashInService : public Service {
public:
    // The card form's carriers: Viettel, Vinaphone, Mobifone, Gate.
    static constexpr int carriers = 4;

    struct Card {
        int carrier{};
        Money faceValue{};
        QString pin;
        QString serial;
        bool isUsed = false;
    };

    explicit CashInService(Sandbox& sandbox);

    // The store's key, which a stand-in store signs its purchases with: hex SHA-256 of the key and the signed data.
    static QString storeSignature(const QString& signedData);
    // What the store says of a purchase, as the receipt's signed data.
    struct StorePurchase {
        QString orderId;
        QString productId;
        QString buyer;
    };

    // A card that the shop would have sold; the console shows it.
    Card issueCard(int carrier, Money faceValue);
    // A card of each carrier, for a person who tries the client.
    void stockShop();
    // Remembers a top-up for the cash-in history.
    void record(const Account& account, int channel, Money paid, Money received, const QString& telco);

    // The operator's side of a premium SMS: credits the package that the text names to the player that it names.
    bool receiveSms(const QString& number, const QString& text);
    // What the e-wallet's payment page does once the player has paid on it.
    bool payOrder(const QString& order);

    // Credits a store receipt once, and answers a repeat as the first.
    void takeReceipt(const Call& call, Account& account, const TRA1_Request& request);

private:
    void takeCard(const Call& call, Account& account, const CAM2_Request& request);

    QList<Card> m_cards;
    QHash<QString, TRA_Response> m_receipts;        // the first answer to each store order
    QHash<QString, QList<CashInHistory>> m_history; // by user id
    struct Order {
        QString userId;
        Money credit{};
        bool isPaid = false;
    };
    QHash<QString, Order> m_orders;   // e-wallet payments, by order
    QHash<QString, Order> m_deposits; // mobile-money deposits that wait for their code, by session id
    QHash<QString, int> m_vipClaimed; // by user id, the level claimed
};

BOOST_DESCRIBE_STRUCT(CashInService::StorePurchase, (), (orderId, productId, buyer))

} // namespace sandbox

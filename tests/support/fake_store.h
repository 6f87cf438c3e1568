// A store that sells what a test tells it to, signs its purchases as the sandbox expects, and keeps what is not
// finished across restarts of the client, as a phone's store does.
#pragma once

#include "platform/store.h"
#include "sandbox/services/cash_in_service.h"

class FakeStore : public Store {
public:
    bool isReady = true;
    QStringList initializedWith;
    QStringList sold{"gem.handful", "gem.pouch"};
    QList<Purchase> pending;
    QStringList finished;
    // The receipt of the next purchase, when a test wants another.
    std::function<QString(const QString& signedData)> receiptOf;

    using Store::initialize;
    bool isInitialized() const override { return isReady; }
    void initialize(const QStringList& productIds) override { initializedWith = productIds; }
    std::optional<Product> product(const QString& productId) const override
    {
        if (!sold.contains(productId))
            return std::nullopt;
        return Product{productId, true};
    }
    void buy(const QString& productId, const QString& buyer, std::function<void(const Outcome&)> done) override
    {
        const QString order = "GPA." + QString::number(1000 + pending.size() + finished.size());
        const QString signedData =
            QString(json::serialize(sandbox::CashInService::StorePurchase{order, productId, buyer}));
        const QString payload = QString(json::serialize(
            QJsonObject{{"json", signedData}, {"signature", sandbox::CashInService::storeSignature(signedData)}}));
        const QString receipt =
            receiptOf ? receiptOf(signedData)
                      : QString(json::serialize(
                            QJsonObject{{"Store", "GooglePlay"}, {"TransactionID", order}, {"Payload", payload}}));
        pending.append({order, productId, receipt, buyer});
        done({pending.last(), {}});
    }
    QList<Purchase> unfinished() const override { return pending; }
    void finish(const QString& transactionId) override
    {
        pending.removeIf([&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
        finished.append(transactionId);
    }
};

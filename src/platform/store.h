// The app store's purchases of consumable products. This desktop form is never ready, and says so at once.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Store {
public:
    struct Product {
        QString id;
        bool isAvailable = false; // for purchase now
    };
    struct Purchase {
        QString transactionId;
        QString productId;
        // The store's receipt: JSON {"Store", "TransactionID", "Payload"}, the payload JSON {"json", "signature"}.
        QString receipt;
        QString buyer; // the account that the purchase was made for
    };
    struct Outcome {
        std::optional<Purchase> purchase; // none when it was cancelled or failed
        QString error;
    };

    static inline const QString unavailable = "The store is not available on this device";

    virtual ~Store() = default;

    // Once the store has answered the products asked for at the start.
    virtual bool isInitialized() const { return false; }
    virtual void initialize(const QStringList& /*productIds*/) {}
    // The same, telling done how it went: an empty text once the store is ready, else the store's reason.
    virtual void initialize(const QStringList& productIds, std::function<void(const QString& failure)> done)
    {
        initialize(productIds);
        done(isInitialized() ? QString() : unavailable);
    }
    virtual std::optional<Product> product(const QString& /*productId*/) const { return std::nullopt; }
    virtual void buy(const QString& /*productId*/, const QString& /*buyer*/, std::function<void(const Outcome&)> done)
    {
        done({.error = unavailable});
    }
    // What was paid for and is not finished yet, earlier runs' too, until finish() is called for it.
    virtual QList<Purchase> unfinished() const { return {}; }
    virtual void finish(const QString& /*transactionId*/) {}
};

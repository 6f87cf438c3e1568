// The app store's purchases of consumable products. This desktop form reports at once that it is unavailable.
#pragma once

#include <QString>

#include <functional>

class Store {
public:
    struct Purchase {
        bool ok = false;
        QString receipt;
        QString error;
    };

    virtual ~Store() = default;

    virtual bool isAvailable() const { return false; }
    virtual void buy(const QString& /*productId*/, const std::function<void(const Purchase&)>& done)
    {
        done({.error = "The store is not available on this device"});
    }
};

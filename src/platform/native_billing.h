// The second billing plug-in of the app's native part, which the quick top-up starts and which reports what was bought
// with its signed data. This desktop form has no plug-in and says so at once; it never reports a purchase.
#pragma once

#include <QString>

#include <functional>

class NativeBilling {
public:
    // Called on the main thread.
    struct Listener {
        std::function<void(const QString& signedData, const QString& signature)> purchaseSuccess;
        std::function<void(const QString& error)> purchaseError;
        std::function<void(const QString& text)> purchaseDebug;
    };

    virtual ~NativeBilling() = default;

    virtual void onCreate(Listener listener)
    {
        if (listener.purchaseError)
            listener.purchaseError("Billing is not available on this device");
    }
    virtual void purchaseItem(const QString& /*productId*/) {}
    virtual void destroyBilling() {}
};

// The social network's SDK. This desktop form reports at once that it is unavailable.
#pragma once

#include <QMap>
#include <QStringList>

#include <functional>

class SocialNetwork {
public:
    struct Result {
        bool ok = false;
        QString value; // the access token of a login, the target of a deferred link
        QString error;
        QString userId; // of a login
        bool cancelled = false;
    };
    using Callback = std::function<void(const Result&)>;

    virtual ~SocialNetwork() = default;

    virtual bool isInitialized() const { return false; }
    virtual void initialize(const Callback& done) { done(unavailable()); }
    virtual void activateApp() {}
    virtual void fetchDeferredAppLink(const Callback& done) { done(unavailable()); }

    virtual bool isLoggedIn() const { return false; }
    virtual void logIn(const QStringList& /*permissions*/, const Callback& done) { done(unavailable()); }
    virtual void logOut() {}

    // The raw JSON of a graph GET is the result's value.
    virtual void graphGet(const QString& /*path*/, const Callback& done) { done(unavailable()); }
    // The picture is left out when its address is empty.
    virtual void shareLink(const QString& /*url*/, const QString& /*title*/, const QString& /*description*/,
                           const QString& /*photoUrl*/, const Callback& done)
    {
        done(unavailable());
    }
    // An application request to the friends of those ids.
    virtual void appRequest(const QString& /*message*/, const QStringList& /*to*/, const Callback& done)
    {
        done(unavailable());
    }

    virtual void logAppEvent(const QString& /*name*/, double /*value*/, const QMap<QString, QString>& /*parameters*/) {}
    virtual void logPurchase(qint64 /*amount*/, const QString& /*currency*/) {}

private:
    static Result unavailable() { return {.error = "The social network is not available on this device"}; }
};

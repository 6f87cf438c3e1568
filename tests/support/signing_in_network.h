// A social network whose login, sharing and invitations always succeed, and whose player has a few friends.
#pragma once

#include "platform/social_network.h"

// Each callback runs before the call returns, so a test needs no waiting, and code that calls this
// must be ready for an answer at once. The lists keep what was asked, in order.
struct SigningInNetwork : SocialNetwork {
    bool isSignedIn = false;
    int signOuts = 0;
    QStringList events;
    QStringList shared;             // the addresses
    QList<QStringList> invitations; // the ids of each
    // One name starts with a small letter and the pictures have empty addresses. A test may put
    // other friends here.
    QString friendsJson = R"({"data":[
        {"id":"f1","name":"Anh Dao","picture":{"data":{"url":""}}},
        {"id":"f2","name":"Bao Chau","picture":{"data":{"url":""}}},
        {"id":"f3","name":"anh Tuan","picture":{"data":{"url":""}}}]})";

    bool isInitialized() const override { return true; }
    bool isLoggedIn() const override { return isSignedIn; }
    void logIn(const QStringList&, const Callback& done) override
    {
        // Set before the callback, so that code asking isLoggedIn from there sees true.
        isSignedIn = true;
        done({.ok = true, .value = "token-7", .userId = "fb-7"});
    }
    void logOut() override
    {
        isSignedIn = false;
        ++signOuts;
    }
    // Any path gets the friends as its answer.
    void graphGet(const QString&, const Callback& done) override { done({.ok = true, .value = friendsJson}); }
    void shareLink(const QString& url, const QString&, const QString&, const QString&, const Callback& done) override
    {
        shared.append(url);
        done({.ok = true});
    }
    void appRequest(const QString&, const QStringList& to, const Callback& done) override
    {
        invitations.append(to);
        done({.ok = true});
    }
    void logAppEvent(const QString& name, double, const QMap<QString, QString>&) override { events.append(name); }
};

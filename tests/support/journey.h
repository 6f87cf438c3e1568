// The fixture of journeys: the whole client, taken from its splash to a live session.
#pragma once

#include "hub/screens.h"
#include "support/client_test.h"

class Journey : public ClientTest {
protected:
    // Each restarts a running client, and returns once the lobby is showing and has come to rest.
    void startConnected();
    // As the ready account, through a stored session. The window and the guide that the lobby opens by itself are taken
    // away again.
    void startLoggedIn();
    // As the ready account, by taps, from the tile lobby of a visitor.
    void logIn();
    bool waitForScene(const QString& name, double limit = 15);

    // On the bet pad of a table with two sides: opens that side's panel, types the amount and confirms it.
    void bet(const QString& side, Money amount);
    // A tap, and a second for what it sets going.
    void tapAndRest(const QString& name)
    {
        tap(name);
        wait(1);
    }
    // Stands in for a feature's popup, and counts in `opened` how often it is opened.
    void addScreen(const QString& name)
    {
        registerExtras = [this, name, before = registerExtras] {
            runIfSet(before);
            Screens::add(name, [this, name](const std::any&) { ++opened[name]; });
        };
    }

    sandbox::Account& account() { return sandbox.accounts.ready(); }
    // The client's own figures of the player, and a check that its balances are the server's.
    const User& user() const;
    void expectBalancesAsTheServer();
    // The text of the topmost label at that path as it reads (without the zero-width spaces at which Khmer breaks),
    // or "(not shown)".
    QString label(const QString& path);
    // Shown, and taking taps.
    bool isUsable(const QString& name);
    // Drops every connection, and returns once the client is back in that room, or with none given connected at all,
    // and has drawn again.
    void dropAndResume(const QString& room = {});
    // The server's end of the client's connection.
    sandbox::Connection& server() { return *sandbox.game.connections().last(); }

    QHash<QString, int> opened;
};

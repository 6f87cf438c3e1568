// The fixture of journeys: the whole client, taken from its splash to a live session.
#pragma once

#include "support/client_test.h"

class Journey : public ClientTest {
protected:
    // Each restarts a running client, and returns once the lobby is showing and has come to rest.
    void startConnected();
    // As the ready account, through a stored session. The window that the lobby opens by itself is taken away again.
    void startLoggedIn();
    // As the ready account, by taps, from the tile lobby of a visitor.
    void logIn();
    bool waitForScene(const QString& name, double limit = 15);

    sandbox::Account& account() { return sandbox.accounts.ready(); }
    // The server's end of the client's connection.
    sandbox::Connection& server() { return *sandbox.game.connections().last(); }
};

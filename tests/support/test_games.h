// Games that exist only in tests, of every kind, with bundles of their own that the sandbox serves beside the real
// ones.
//
//     TestGames games{sandbox, registerExtras};      // a member of the fixture
//
// Windows: TaiXiu (always available), PokerMini, Slot33 number 1. Page: SlotsMari. Scenes: BCC, DogRacing.
// Entered through rooms: XocDia, TLMN. A window or page is named "window" + its game, such as "windowPokerMini".
#pragma once

#include "hub/mini_game_select.h"
#include "sandbox/sandbox.h"

#include <QTemporaryDir>

class TestGames {
public:
    TestGames(sandbox::Sandbox& sandbox, Action& registerExtras);

    // The path that a game's bundle has on the sandbox's web server, in English.
    static QString pathOf(GameKey game) { return "bundles/en/Android/" + Games::find(game)->bundle; }
    // From now on the server's bundles have other content and hashes.
    void publishNewVersion();

private:
    static void add();

    QTemporaryDir m_served;
    int m_version = 0;
};

// Its label "reentries" counts how often it was asked to enter its room again.
class TestWindow : public MiniGameSelect {
    Q_OBJECT

public:
    void CallReconnect() override;
};

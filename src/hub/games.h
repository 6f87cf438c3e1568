// The registry of games. One registration gives a game its tiles, launcher button and jackpot row; without one it has
// none of them.
//
//     Games::add<MiniPokerMainView>({.key = {GameEnum::PokerMini}, .bundle = "minipoker",
//                                    .asset = "MiniPokerGamePanel", .title = "Mini Poker", .emoji = "🃏",
//                                    .color = "#1f8f9a"});
#pragma once

#include "config/game_helper.h"
#include "engine/layouts.h"
#include "engine/singleton.h"

#include <QColor>

// A game, and for a family of machines or rooms the one that is meant.
struct GameKey {
    GameEnum game{};
    int index = 0;

    auto operator<=>(const GameKey&) const = default;
};

enum class GameKind {
    Window, // floats above the scene; its view is a MiniGameSelect
    Page,   // covers the scene; its view is a GamePage
    Scene,  // replaces the scene
    Rooms,  // a scene that is entered through the lobby's room picker
};

struct GameEntry {
    GameKey key;
    GameKind kind = GameKind::Window;
    QString bundle;
    // The template or scene that the bundle provides, as its bundle.json lists it.
    QString asset;

    // A language key, or the name itself.
    QString title;
    QString emoji;
    QColor color;
    // What its tiles and buttons are called after their prefix, such as "TienLen" in "tileTienLen"; the name of its
    // GameEnum when empty. What it stores keeps the GameEnum's name.
    QString controlName;

    // Its tile never asks for a download; the bundle is fetched when the game opens.
    bool isAlwaysAvailable = false;
    // Opening it while it is open does nothing, where others come to the front.
    bool ignoresSecondOpen = false;
    // It re-enters its room after a resume even while it is closed.
    bool reentersWhileHidden = false;
    // Closing it destroys it and unloads its bundle.
    bool isDiscardedOnClose = false;

    // Makes the view, hidden unless it is a scene.
    std::function<QQuickItem*(QQuickItem* parent)> create{};

    bool isScene() const { return kind == GameKind::Scene || kind == GameKind::Rooms; }
    QString displayTitle() const;
    QString icon() const { return "emoji/" + emoji; }
};

class Games : public Singleton<Games> {
public:
    // A scene is registered with SceneManager too. A second entry for a key replaces the first.
    static void add(GameEntry entry);
    template <class View>
    static void add(GameEntry entry)
    {
        entry.create = [isScene = entry.isScene()](QQuickItem* parent) {
            return layouts::create<View>(parent, View::staticMetaObject.className(), {{"visible", isScene}});
        };
        add(std::move(entry));
    }

    static bool has(GameKey key) { return find(key) != nullptr; }
    // For a test that plays with games of its own and none of the program's.
    static void removeAll() { Instance().m_entries.clear(); }
    // Null for a game that is not registered.
    static const GameEntry* find(GameKey key);
    // In the order of registration, which is the order of the tiles.
    static const std::deque<GameEntry>& all() { return Instance().m_entries; }

    // The bundle of the game that has this scene; the lobby's for any other scene.
    static QString bundleOfScene(const QString& sceneName);

private:
    std::deque<GameEntry> m_entries;
};

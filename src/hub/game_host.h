// Keeps the windows and pages of the games, one each, from their first opening until logout.
#pragma once

#include "hub/hosted_game.h"
#include "ui/layers.h"
#include "ui/widgets/drag_handler.h"

class MiniGameSelect;

// The windows are its children; the pages lie on a layer below.
class GameHost : public GroupDragHandler, public Singleton<GameHost> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::MiniGames;

    // Makes the game's view if it has none. Its bundle must be loaded.
    void show(const GameEntry& entry);
    // The game's view, open or closed, if it has one.
    QQuickItem* viewOf(GameKey key) const;

    // Covers every window but this one, which comes to the front.
    void SelectMiniGame(GameKey key);
    void onClosed(GameKey key);

    void DeleteAllMiniGame();
    void CallAllGameReconnect();

    Event<GameKey> onShown;

private:
    void discard(GameKey key);
    // From the back to the front.
    QList<MiniGameSelect*> openWindows() const;

    Ref<> backgroundCover{this, "backgroundCover"};
    std::map<GameKey, QPointer<QQuickItem>> m_views;
};

// Keeps the windows and pages of the games, one each, from their first opening until logout.
#pragma once

#include "hub/hosted_game.h"
#include "ui/front_stack.h"
#include "ui/layers.h"

class MiniGameSelect;

// The windows and pages lie in the front stack, with everything else that a tap opens; the host dims the scene below
// them while a window is open.
class GameHost : public Node, public Singleton<GameHost> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::SceneDim;

    // Makes the game's view if it has none, and puts it in the place kept for it, or on top. Its bundle must be loaded.
    void show(const GameEntry& entry, FrontStack::Place place = {});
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

/*
 * Makes each game's view at its first show and reuses it later, while keeping the mini game
 * windows, their selection and the dimming cover in step. Opening a window and closing a view both
 * go through SelectMiniGame, which reads the open windows from the front stack anew instead of
 * keeping a list.
 */
#include "hub/game_host.h"

#include "hub/game_downloads.h"
#include "hub/mini_game_select.h"

namespace {

HostedGame& gameIn(QQuickItem* view)
{
    // The cast to a reference throws std::bad_cast for a view that is not a HostedGame.
    return dynamic_cast<HostedGame&>(*view);
}

} // namespace

void GameHost::show(const GameEntry& entry, FrontStack::Place place)
{
    QQuickItem* view = viewOf(entry.key);
    if (!view) {
        view = entry.create(&FrontStack::Instance());
        gameIn(view).m_key = entry.key;
        m_views[entry.key] = view;
    } else if (view->isVisible() && entry.ignoresSecondOpen) {
        // The place was kept for a view that will not be moved now, so it is handed back.
        FrontStack::giveUp(place);
        return;
    }
    FrontStack::bring(view, place);
    gameIn(view).showGame();
    if (entry.kind == GameKind::Window)
        SelectMiniGame(entry.key);
    onShown.fire(entry.key);
}

QQuickItem* GameHost::viewOf(GameKey key) const
{
    const auto view = m_views.find(key);
    return view != m_views.end() && isAlive(view->second) ? view->second.data() : nullptr;
}

void GameHost::SelectMiniGame(GameKey key)
{
    const QList<MiniGameSelect*> windows = openWindows();
    backgroundCover->setVisible(!windows.isEmpty());
    for (MiniGameSelect* window : windows) {
        if (window->gameKey() == key)
            window->SelectedThisMiniGame();
        else
            window->OnDeSelectedClicked();
    }
}

void GameHost::onClosed(GameKey key)
{
    const QList<MiniGameSelect*> windows = openWindows();
    // The frontmost window left takes over the selection. With none left, the key matches nothing
    // and the call only hides the cover.
    SelectMiniGame(windows.isEmpty() ? key : windows.last()->gameKey());
    if (const GameEntry* entry = Games::find(key); entry && entry->isDiscardedOnClose)
        discard(key);
}

void GameHost::DeleteAllMiniGame()
{
    // Begins anew each time, since discarding an open view can come back through onClosed and
    // remove entries meanwhile.
    while (!m_views.empty())
        discard(m_views.begin()->first);
}

void GameHost::CallAllGameReconnect()
{
    for (const GameEntry& entry : Games::all()) {
        if (QQuickItem* view = viewOf(entry.key); view && (view->isVisible() || entry.reentersWhileHidden))
            gameIn(view).CallReconnect();
    }
}

void GameHost::discard(GameKey key)
{
    // Taken out first, because destroying an open view closes it, which leads back here.
    const auto view = m_views.extract(key);
    if (!view)
        return;
    Node::destroyTree(view.mapped());
    if (Games::find(key)->isDiscardedOnClose)
        GameDownloads::unload(key);
}

QList<MiniGameSelect*> GameHost::openWindows() const
{
    QList<MiniGameSelect*> windows;
    for (QQuickItem* item : FrontStack::Instance().childItems()) {
        if (auto* window = qobject_cast<MiniGameSelect*>(item); window && window->isActive())
            windows.append(window);
    }
    return windows;
}

/*
 * Keeps the entries in one deque and finds them by a linear search.
 */
#include "hub/games.h"

#include "ui/language_manager.h"
#include "ui/scene_manager.h"

QString GameEntry::displayTitle() const
{
    return LanguageManager::LoadKey(title, title);
}

void Games::add(GameEntry entry)
{
    if (entry.isScene())
        SceneManager::add(entry.asset, entry.create);
    auto& entries = Instance().m_entries;
    // A replaced entry keeps its place in the order, and so does its tile.
    if (const auto known = std::ranges::find(entries, entry.key, &GameEntry::key); known != entries.end())
        *known = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

const GameEntry* Games::find(GameKey key)
{
    const auto entry = std::ranges::find(all(), key, &GameEntry::key);
    // Points into the deque: adding games at the end leaves it valid, removeAll does not.
    return entry == all().end() ? nullptr : &*entry;
}

QString Games::bundleOfScene(const QString& sceneName)
{
    for (const GameEntry& entry : all()) {
        if (entry.isScene() && entry.asset == sceneName)
            return entry.bundle;
    }
    return "scene_lobby";
}

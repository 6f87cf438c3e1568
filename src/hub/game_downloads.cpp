/*
 * Derives a game's state from its Record, the hash in the settings and the maintenance list, and
 * moves the Record through a download. press and downloadAndOpen both ask status first, then open
 * the game or call download. The loader's callbacks end in finish, which settles the flags, and
 * publish, which stores the hash when it can and tells listeners to read the status again. A
 * download that ends before its hash is known is thus filed by a later checkVersion.
 */
#include "hub/game_downloads.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/player_session.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "platform/settings_store.h"
#include "ui/bundles/asset_bundle_manager.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/scene_manager.h"

namespace {

QString settingsKey(GameKey key)
{
    return GameHelper::nameOf(key.game) + QString::number(key.index) + "Downloaded";
}

bool isProvidedByItsBundle(const GameEntry& entry)
{
    const BundleSet bundles = AssetBundleManager::Instance().request(entry.bundle);
    const auto& contents = bundles.wanted().contents();
    if ((entry.isScene() ? contents.scenes : contents.templates).contains(entry.asset))
        return true;
    qWarning("There is no %s in bundle %s", qPrintable(entry.asset), qPrintable(entry.bundle));
    return false;
}

} // namespace

GameStatus GameDownloads::status(GameKey key)
{
    const GameEntry* entry = Games::find(key);
    if (!entry)
        return {};
    const Record& record = Instance().m_records[key];
    // Until a hash has arrived, nothing counts as current. With a1 stored and b2 from the server,
    // the game needs a download again.
    const bool isCurrent =
        !record.newHash.isEmpty() && SettingsStore::Instance().text(settingsKey(key)) == record.newHash;
    // A download of this run counts whatever the hash says; a stored hash counts only while the
    // last attempt has not failed.
    const bool isAvailable = entry->isAlwaysAvailable || record.wasDownloaded || (isCurrent && !record.hasFailed);
    return {.IsAvailable = isAvailable,
            .IsDownloading = !isAvailable && !record.waiting.isEmpty(),
            .HasFailed = !isAvailable && record.hasFailed,
            .IsMaintenance = serverConfigs().ListGameMaintenance.contains(key.game),
            .percent = record.percent};
}

void GameDownloads::checkVersion(GameKey key)
{
    const GameEntry* entry = Games::find(key);
    if (!entry || entry->isAlwaysAvailable)
        return;
    const auto onHash = [key](const QString& hash) {
        // What was downloaded in this run stays in use, and must not be filed under the hash of a later version.
        if (Record& record = Instance().m_records[key]; !record.wasDownloaded || record.newHash.isEmpty())
            record.newHash = hash;
        Instance().publish(key);
    };
    LoadAssetBundle::CheckHashAssetBundle(entry->bundle, {&Instance(), onHash});
}

void GameDownloads::press(GameKey key)
{
    const GameStatus now = status(key);
    if (now.IsMaintenance)
        return;
    if (!clientConfigs().User) {
        if (auto* lobby = SceneManager::active<Lobby>())
            lobby->showLogin();
    } else if (now.IsAvailable) {
        open(key);
    } else if (!now.IsDownloading) {
        download(key);
    }
}

void GameDownloads::downloadAndOpen(GameKey key)
{
    // The download may outlast the session in which it was asked for; the number captured here
    // keeps the game from opening in a later one.
    const auto onDone = [key, session = PlayerSession::Instance().number()](bool succeeded) {
        if (succeeded && session == PlayerSession::Instance().number())
            open(key);
    };
    if (const GameStatus now = status(key); now.IsAvailable)
        open(key);
    else if (!now.IsDownloading)
        download(key, {&Instance(), onDone});
}

void GameDownloads::download(GameKey key, OwnedCallback<bool> onDone)
{
    GameDownloads& self = Instance();
    Record& record = self.m_records[key];
    const GameEntry* entry = Games::find(key);
    // The callback is answered at once here: true for a loaded bundle, false for a game that is
    // not registered.
    if (!entry || record.isLoaded) {
        onDone(record.isLoaded);
        return;
    }
    // The list also marks a running download, so even an empty callback is added. A second request
    // makes the size 2 and only waits for finish.
    record.waiting.append(std::move(onDone));
    if (record.waiting.size() > 1)
        return;
    record.hasFailed = false;
    record.percent = 0;
    self.publish(key);

    // The reference to the record stays valid while the loader works, since std::map does not move
    // its elements on insertion.
    const auto onProgress = [&self, &record, key](int percent) {
        if (std::exchange(record.percent, percent) != percent)
            self.publish(key);
    };
    // A mounted bundle counts as a success only if it lists the entry's scene or template.
    const auto onMounted = [&self, entry] { self.finish(entry->key, isProvidedByItsBundle(*entry)); };
    const auto onFailed = [&self, key] { self.finish(key, false); };
    LoadAssetBundle::DownloadAssetBundle(
        entry->bundle, {.done = {&self, onMounted}, .failed = {&self, onFailed}, .progress = {&self, onProgress}});
}

bool GameDownloads::isAnyDownloading()
{
    return std::ranges::any_of(Games::all(), [](const GameEntry& entry) { return status(entry.key).IsDownloading; });
}

void GameDownloads::unload(GameKey key)
{
    // Testing and clearing the flag together keeps a repeated call from unloading twice.
    // wasDownloaded is left alone, so status still reports the game as available.
    if (std::exchange(Instance().m_records[key].isLoaded, false))
        LoadAssetBundle::UnLoadAsset(Games::find(key)->bundle);
}

void GameDownloads::SetGameMaintenance(GameEnum game, bool isMaintenance)
{
    QList<GameEnum>& games = serverConfigs().ListGameMaintenance;
    if (!isMaintenance)
        games.removeAll(game);
    else if (!games.contains(game))
        games.append(game);
    UpdateGameMaintenance();
}

void GameDownloads::UpdateGameMaintenance()
{
    for (const GameEntry& entry : Games::all())
        Instance().onChanged.fire(entry.key);
}

void GameDownloads::open(GameKey key)
{
    if (Games::find(key)->kind == GameKind::Scene)
        clientConfigs().BetType = MoneyType::Main;
    TopManager::ShowGameByGameId(key.game, key.index);
}

void GameDownloads::finish(GameKey key, bool succeeded)
{
    Record& record = m_records[key];
    record.isLoaded = record.wasDownloaded = succeeded;
    record.hasFailed = !succeeded;
    // Emptied before publish, so that listeners no longer see a running download, and a callback
    // may ask for a new one without changing the list being walked.
    const QList<OwnedCallback<bool>> waiting = std::exchange(record.waiting, {});
    publish(key);
    for (const OwnedCallback<bool>& onDone : waiting)
        onDone(succeeded);
}

void GameDownloads::publish(GameKey key)
{
    // The hash and the download may arrive in either order.
    if (const Record& record = m_records[key]; record.wasDownloaded && !record.newHash.isEmpty()) {
        SettingsStore::Instance().setText(settingsKey(key), record.newHash);
        SettingsStore::Instance().save();
    }
    onChanged.fire(key);
}

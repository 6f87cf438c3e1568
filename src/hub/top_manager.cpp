/*
 * Opens games and some screens, fades the scene cover and stores a splash picture. A game passes
 * from openGame(), which downloads it first if needed, to showLoadedGame(), which hands it to the
 * host, loads its scene or asks the lobby for its rooms. The front stack place reserved at the
 * start travels along, and each path either passes it to the host or gives it up.
 */
#include "hub/top_manager.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "hub/content_pages.h"
#include "hub/game_downloads.h"
#include "hub/game_host.h"
#include "hub/launcher/mini_game_launcher.h"
#include "hub/lobby.h"
#include "hub/push_handler.h"
#include "platform/http.h"
#include "platform/settings_store.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/dialog_manager.h"
#include "ui/effect_configs.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 maxSplashBytes = 2 << 20;
constexpr int maxSplashSide = 4096;
// Lets the events popup open before it is sent to the streaks.
constexpr double streakListDelay = 0.1;

// The type and size are tested before read(), so a picture reported with a side over 4096 is
// refused without being decoded: 4097 x 10 fails, while 4096 x 4096 goes on to the decoding, which
// must succeed too.
bool isSplashPicture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return (reader.format() == "jpeg" || reader.format() == "png") &&
           std::max(size.width(), size.height()) <= maxSplashSide && !reader.read().isNull();
}

} // namespace

void TopManager::AwakeView()
{
    // Creates the handler now, since it listens for pushes through its own member and so hears
    // none before it exists.
    PushHandler::Instance();
    BroadcastManager<CashInRequest>::BroadcastRegister(this, [](const CashInRequest&) { showCashIn(); });
    // What a popup shows belongs to the player who has left.
    PlayerSession::Instance().onEnded.add(this, &Screens::closeAll);
}

void TopManager::ShowGameByGameId(GameEnum game, int gameIndex)
{
    openGame(game, gameIndex, FrontStack::reserve());
}

void TopManager::openGame(GameEnum game, int gameIndex, FrontStack::Place place)
{
    const GameEntry* entry = Games::find({game, gameIndex});
    if (!entry) {
        FrontStack::giveUp(place);
        return;
    }
    if (entry->kind == GameKind::Rooms || GameDownloads::isLoaded(entry->key)) {
        showLoadedGame(*entry, place);
        return;
    }
    DialogManager::ShowLoading(true);
    // What is opened during the download lies over the game when it comes.
    const auto onLoaded = [entry, place, session = PlayerSession::Instance().number()](bool succeeded) {
        DialogManager::ShowLoading(false);
        // The captured number dates from the start of the download. If it has changed since, the
        // result is dropped without even the failure notice, and the place is given up.
        if (session == PlayerSession::Instance().number() && succeeded) {
            showLoadedGame(*entry, place);
            return;
        }
        FrontStack::giveUp(place);
        if (session == PlayerSession::Instance().number())
            DialogManager::ShowNotification(LanguageManager::LoadKey("GAME_DOWNLOAD_FAILED"));
    };
    // The callback holds the pointer to the registry's entry, which must stay valid until the
    // download ends.
    GameDownloads::download(entry->key, {&Instance(), onLoaded});
}

void TopManager::showLoadedGame(const GameEntry& entry, FrontStack::Place place)
{
    if (entry.kind != GameKind::Scene && entry.kind != GameKind::Rooms) {
        GameHost::Instance().show(entry, place);
        return;
    }
    // Scenes and room pickers take no place in the front stack, so the reserved one is given back
    // before they open.
    FrontStack::giveUp(place);
    if (entry.kind == GameKind::Scene)
        LoadAssetBundle::LoadScene(entry.bundle, entry.asset);
    else if (auto* lobby = SceneManager::active<Lobby>())
        lobby->showRooms(entry.key.game);
}

void TopManager::DeleteAllMiniGame()
{
    GameHost::Instance().DeleteAllMiniGame();
}

void TopManager::CallAllGameReconnect()
{
    GameHost::Instance().CallAllGameReconnect();
    if (auto* launcher = MiniGameLauncher::existing())
        launcher->SendRequestEnterRoom();
}

void TopManager::ShowSceneCover(bool isShow, Action finishCallback)
{
    QQuickItem* cover = Instance().SceneCover;
    // Ends a fade still running, so that it and the new one do not both drive the opacity.
    tween::killAll(cover);
    if (isShow) {
        // Transparent before it is visible, so that the cover does not flash. A fade out keeps it
        // visible until the end.
        cover->setOpacity(0);
        cover->setVisible(true);
    }
    tween::fadeTo(cover, isShow ? 1 : 0, EffectConfigs::LoadSceneDelay).onComplete([=] {
        cover->setVisible(isShow);
        runIfSet(finishCallback);
    });
}

void TopManager::ShowRequireUpdatePhoneOrFirstCharge()
{
    LogManager::LogError("ShowRequireUpdatePhoneOrFirstCharge");
    const std::optional<User> user = clientConfigs().User;
    if (!user)
        return;
    ServerConfigs& server = serverConfigs();
    // std::exchange() comes last in the condition, so the flag is used up only when the user has
    // no transactions and the offer exists; the popup then stays away until the flag is set again.
    if (user->total_trans == 0 && server.WebConfig && server.WebConfig->offer &&
        std::exchange(server.ShowOfferFirst, false))
        Screens::open(ScreenName::firstCashInOffer);
    if (user->spin)
        Screens::open(ScreenName::dailyWheel);
    else
        Screens::close(ScreenName::dailyWheel);
    // Last, so that it lies on top of the others.
    if (user->displayName.isEmpty())
        Screens::open(ScreenName::displayNamePrompt);
}

void TopManager::showStreaks(int list)
{
    ShowEvents();
    Instance().after(streakListDelay, [list] { Screens::open(ScreenName::streakEvent, list); });
}

void TopManager::showCashIn()
{
    // open() returns false when no such screen is registered; only then is the lobby's own way to
    // cash in tried.
    if (Screens::open(ScreenName::cashIn))
        return;
    auto* lobby = SceneManager::active<Lobby>();
    if (lobby && (ContentPages::has(LobbyPage::CashIn) || Screens::has(ScreenName::shop)))
        lobby->openCashIn();
    else
        DialogManager::ShowNotification(LanguageManager::LoadKey("CASH_IN_UNAVAILABLE"));
}

Routine TopManager::downloadSplashImage()
{
    const QString url = serverConfigs().AssetBundleURL + "Android/Splash.jpg";
    const HttpOptions options{.maxBytes = maxSplashBytes};
    const HttpResponse reply = co_await Http::get(url, options);
    if (!reply.ok()) {
        LogManager::LogError("Download file error: " + reply.error);
    } else if (isSplashPicture(reply.body)) {
        // Kept as Base64 because the store is given text. A failed download or a refused picture
        // leaves the stored one as it was.
        SettingsStore::Instance().setText(splashKey, QString::fromLatin1(reply.body.toBase64()));
        SettingsStore::Instance().save();
    }
}

#include "app/client.h"

#include "app/features.h"
#include "config/app_config.h"
#include "core/log_manager.h"
#include "core/network/network_client.h"
#include "engine/art_provider.h"
#include "engine/layouts.h"
#include "engine/stage.h"
#include "platform/data_folder.h"
#include "platform/keychain_storage.h"
#include "platform/settings_store.h"
#include "session/startup/splash_view.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

#include <QDir>
#include <QFontDatabase>
#include <QQuickWindow>

Client::Client(const ClientOptions& options)
    // The first layout looks its file up in the index of them all, which is made meanwhile.
    : m_layoutIndex(std::async(std::launch::async, [] { layouts::exists({}); })),
      // The fonts are looked up, the language tables read and the splash's layout compiled, each on a thread, while
      // the rest is set up.
      m_fonts(std::async(std::launch::async, [] { QFontDatabase::families(); }))
{
    LanguageManager::readAhead();
    Stage::Instance();
    layouts::prepare(SplashView::staticMetaObject.className());
    appSettings() = options.settings;
    LogManager::IsDebug = options.settings.debug;
    DataFolder::Instance().open(options.dataFolder);
    if (!options.dataFolder.isEmpty())
        ArtProvider::keepEmojiIn(DataFolder::Instance().filePath("emoji"));
    SplashView::decodeStoredPicture();
    static_cast<PlatformServices&>(platform()) = options.services;
    NetworkClient::codec().xorKey = options.settings.xorKey.toLatin1();
    if (!options.language.isEmpty())
        SettingsStore::Instance().setText(LanguageManager::settingsKey, options.language);
    LanguageManager::Instance();
    AppConfig::apply();
    AppVersion::apply();
    registerFeatures();

    QQuickWindow& window = Stage::Instance().window();
    window.setTitle(options.settings.ProductNameAndroid);
    window.show();
}

Client::~Client()
{
    platform().onQuit.fire();
    singletons::destroyAll();
}

void Client::start()
{
    SceneManager::load("Splash");
}

PlatformServices desktopServices(const QString& dataFolder)
{
    return {.secrets = std::make_shared<KeychainStorage>(QDir(dataFolder).absolutePath())};
}

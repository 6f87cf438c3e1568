/*
 * Copies the deployment's settings into the server and client configurations that the rest of the
 * client reads. Both apply functions read appSettings, so it must be filled before they run.
 */
#include "config/app_config.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "platform/settings_store.h"

void AppConfig::apply()
{
    const AppSettings& settings = appSettings();
    const QMap<ServerEnum, QString> hosts{{ServerEnum::Main, settings.mainServer},
                                          {ServerEnum::Local, settings.localServer},
                                          {ServerEnum::Test, settings.testServer},
                                          {ServerEnum::Other, settings.serverAddress}};
    const auto currentServer = ServerEnum(settings.currentServer);

    ServerConfigs& server = serverConfigs();
    server.IsUserFixedServer = currentServer == ServerEnum::From_Config;
    // A choice without an entry in the table, such as From_Config, gives an empty address.
    server.ServerAddress = hosts.value(currentServer, "");
    server.IsShowWinUserMoney = settings.IsShowWinUserMoney;
    server.URLConfig = settings.urlConfig;
    server.SubChanel = settings.subChanel;
}

void AppVersion::apply()
{
    const AppSettings& settings = appSettings();
    ServerConfigs& server = serverConfigs();
    server.productId = settings.ProductIdAndroid;
    server.productName = settings.ProductNameAndroid;
    server.productVersion = settings.ProductVersion;
    server.serverVersion = settings.ServerVersion;
    // Passes the current language through again, because this is what fills AssetBundleURL.
    UpdateLanguage(clientConfigs().CurrentLanguage);
}

void AppVersion::UpdateLanguage(const QString& code)
{
    clientConfigs().CurrentLanguage = code;
    SettingsStore::Instance().setText("CurrentLanguage", code);
    SettingsStore::Instance().save();
    // The code becomes the last folder of the address, so en ends it with en/.
    serverConfigs().AssetBundleURL = appSettings().AssetBundleUrl + code + u'/';
}

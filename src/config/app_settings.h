// The settings of a deployment: default_settings.json, overridden by the file given with --settings.
#pragma once

#include "core/json.h"
#include "engine/singleton.h"

struct AppSettings {
    // Where things are
    QString globalConfig;
    QString urlConfig;
    QString AssetBundleUrl;
    int currentServer{}; // 0: from the configuration document; 1 to 4: one of the next four hosts
    QString mainServer;
    QString localServer;
    QString testServer;
    QString serverAddress;
    // The roots of the outside services that the start-up gate asks for the country
    QString ipLookupUrl;
    QString geoServiceUrl;
    QString geoPageUrl;

    // Who the client is
    QString ProductIdAndroid;
    QString ProductNameAndroid;
    QString ProductVersion;
    QString ServerVersion;
    QString subChanel;
    QString videoAppleId;
    QString videoAndroidId;

    // What it shares with the servers
    QString xorKey;
    QString OTPAuth;
    QString TOKEN_PREFIX;

    QString lobby; // "tile" or "tabbed"
    bool debug{};
    bool IsShowWinUserMoney{};

    // The defaults with the overrides applied. On failure `error` is one line that names the key.
    static std::optional<AppSettings> load(const QJsonObject& overrides, QString& error);
    static std::optional<AppSettings> loadFile(const QString& path, QString& error);
};
BOOST_DESCRIBE_STRUCT(AppSettings, (),
                      (globalConfig, urlConfig, AssetBundleUrl, currentServer, mainServer, localServer, testServer,
                       serverAddress, ipLookupUrl, geoServiceUrl, geoPageUrl, ProductIdAndroid, ProductNameAndroid,
                       ProductVersion, ServerVersion, subChanel, videoAppleId, videoAndroidId, xorKey, OTPAuth,
                       TOKEN_PREFIX, lobby, debug, IsShowWinUserMoney))

// The settings of this run.
inline AppSettings& appSettings()
{
    return Singleton<AppSettings>::Instance();
}

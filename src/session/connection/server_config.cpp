/*
 * Fetches the configuration document one frame after the start of the routine and copies it into
 * the server configuration. The forced update is then looked up in that stored copy, so it finds
 * nothing until a fetch has succeeded. Demanding the update shows a dialog that either opens the
 * store or quits the app.
 */
#include "session/connection/server_config.h"

#include "config/server_configs.h"
#include "core/http_util.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"

namespace {

// Keeps the present address where the document gives none.
void setUnlessEmpty(QString& target, const QString& value)
{
    if (!value.isEmpty())
        target = value;
}

void apply(const HTTPConfig& document)
{
    ServerConfigs& server = serverConfigs();
    server.WebConfig = document;
    server.ServerAddress = document.domain;
    setUnlessEmpty(server.CaptchaUrl, document.captcha);
    setUnlessEmpty(server.URLCountryConfig, document.countryConfigUrl);
    setUnlessEmpty(server.OTPDomain, document.otpUrl);
    setUnlessEmpty(server.APIDomain, document.statUrl);
    server.TransferDLViaWeb = document.TransferDLViaWeb;
    // The port is optional in the document; without it the present one stays.
    server.ServerPort = document.port.value_or(server.ServerPort);
    server.OTPLink = document.linkOTPAndroid;
}

void logFailure(qint64 status, const QString& error)
{
    constexpr int ok = 200;
    // Tells an error that came despite an answer of 200 from a request that failed outright.
    qWarning().noquote() << (status == ok ? "Server url get error:" : "Get Server link error:") << error;
}

} // namespace

Routine GetServerConfig()
{
    co_await nextFrame();
    if (!serverConfigs().IsUserFixedServer)
        co_return;
    const HttpUtil<HTTPConfig>::Callback callback{apply, logFailure};
    co_await HttpUtil<HTTPConfig>::Get(serverConfigs().URLConfig, callback);
}

std::optional<HTTPAppConfig> forcedUpdate()
{
    const ServerConfigs& server = serverConfigs();
    if (!server.WebConfig)
        return std::nullopt;
    const QList<HTTPAppConfig>& entries = server.WebConfig->app.android;
    // Searched from the end, so the last of several entries for the same package wins.
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), server.productId, &HTTPAppConfig::packageId);
    // Versions are compared for equality, not order. With a forced entry for "1.4", a program at
    // "1.3" must update and one at "1.4" need not.
    if (entry == entries.rend() || !entry->forceUpdate || entry->version == server.productVersion)
        return std::nullopt;
    return *entry;
}

void demandUpdate(const QString& url)
{
    // The dialog comes back, or a player who returns without the update would find a loading scene that never ends.
    const auto update = [url] {
        // The address is captured by value, because the button is pressed long after this call has
        // returned. Showing the dialog again from here gives the next one its own copy.
        OpenUrlStatic::openStoreLink(url);
        demandUpdate(url);
    };
    DialogManager* dialogs = &DialogManager::Instance();
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = LanguageManager::LoadKey("GAME_UPDATE"),
        .okCallback = {dialogs, update},
        .cancelCallback = {dialogs, [] { platform().device->quit(); }},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_UPDATE"),
        .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_SKIP"),
    });
}

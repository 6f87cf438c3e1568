/*
 * Prepares what the client sends in the key exchange and spreads the reply over the global
 * configurations. The session key is encrypted with the server's public key, and its text goes
 * into a request beside the device's facts, the campaign and the language. The reply is copied
 * field by field, and its list of stopped games is handed to the maintenance code.
 */
#include "session/connection/key_exchange.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/big_int.h"
#include "core/log_manager.h"
#include "platform/platform.h"
#include "session/connection/maintenance.h"

namespace {

DeviceProfile deviceProfile()
{
    const DeviceFacts device = platform().device->facts();
    const ServerConfigs& server = serverConfigs();
    return {.deviceId = device.uniqueId,
            .productId = server.productId,
            .productName = server.productName,
            .osVersion = device.operatingSystem,
            .osName = device.platformName.toLower(),
            .productVersion = server.productVersion,
            .brand = device.name,
            .model = device.model,
            .screenWidth = device.screenSize.width(),
            .screenHeight = device.screenSize.height(),
            .version = server.serverVersion};
}

} // namespace

std::optional<QString> encryptSessionKey(const QByteArray& sessionKey, const CRT0_Push& serverKey)
{
    // Both numbers arrive as hexadecimal text; if either cannot be read, there is no key to
    // encrypt with.
    const std::optional<BigInt> e = BigInt::fromHex(serverKey.e);
    const std::optional<BigInt> n = BigInt::fromHex(serverKey.n);
    if (!e || !n)
        return std::nullopt;
    // In little-endian order the appended bytes are the highest. The 1 preserves zero bytes at the
    // key's top: key bytes 05 00 become 05 00 01 00, or 65541, where the key alone would be just
    // 5. The length is given because the literal holds a zero byte, at which a C string would end.
    const BigInt message = BigInt::fromLittleEndian(sessionKey + QByteArray("\x01\x00", 2));
    const std::optional<BigInt> cipher = message.modPow(*e, *n);
    return cipher ? std::optional(cipher->toHex()) : std::nullopt;
}

CRT0_Request keyExchangeRequest(const QString& clientkey)
{
    const ClientConfigs& client = clientConfigs();
    // A campaign from a link takes precedence over the default one.
    return {.clientkey = clientkey,
            .serverAddress = serverConfigs().ServerAddress,
            .deviceProfile = deviceProfile(),
            .utmData = client.UTMDataFacebook ? client.UTMDataFacebook : client.UTMData,
            .ct = client.CountryCode,
            .lang = client.CurrentLanguage};
}

void applyKeyExchangeReply(const CRT0_Response& response)
{
    LogManager::LogNormal("oldSessionId: " + QString::fromUtf8(json::serialize(response)));
    clientConfigs().Hotline = response.hotline;
    clientConfigs().FacebookLink = response.facebookLink;

    ServerConfigs& server = serverConfigs();
    server.SmsMk = response.smsMk;
    server.SmsConfig = response.sms_config;
    server.Gold = response.mnName;
    server.TeleconService = response.tel;
    server.AsiaWeiluy = response.Weiluy;
    server.Wing = response.Wing;
    server.BalanceDeposit = response.balanceDeposit;
    server.AsiaWeiluyOut = response.weiluyOut;
    server.WingOut = response.wingOut;
    // The reply's list is complete, so it replaces the old one; an empty list ends the maintenance
    // of every listed game.
    maintenance::replace(response.stopGameIds);
}

// The client's state for this run: who is logged in, where they play, the language. None of it is saved.
#pragma once

#include "config/app_settings.h"
#include "config/global_config.h"
#include "network/crt.h"
#include "network/hux.h"
#include "network/user.h"

// The player's place at a Xoc Dia table.
enum class UserStage { VIEW, SEAT, MASTER };

struct ClientConfigs : Singleton<ClientConfigs> {
    QString CurrentLanguage;
    QHash<QString, QHash<QString, QString>> LanguageDictionary;
    int TimeWaiting = 100;
    Money ODDS = 0;
    int BetType = MoneyType::Main;
    std::optional<::User>& User = loggedInUser();
    std::optional<HuAll_Response> PotData;
    std::optional<QList<SLOPot_Response>> Pots;
    UserStage Stage = UserStage::VIEW;
    QString SubGameId;
    QString FacebookId;
    bool IsReconnected = false;
    qint64 RoomId = 0;
    QString OldSessionId;
    bool IsInvited = false;
    int SeatIdInvite = 0;
    bool IsCheckApplicationPause = false;
    std::optional<::UTMData> UTMData;
    std::optional<::UTMData> UTMDataFacebook;
    bool LoadedUTMFacebook = false;
    QList<ServerMessage> NotifyMessage;
    bool HasNewMail = false;
    bool DontShowCashInHelp = false;
    QString CurrentFBAccessToken;
    QString CountryCode = "vn";
    bool IsForceLogout = false;
    QString Hotline;
    QString FacebookLink;
    ::GConfig GConfig{.videoAppleId = appSettings().videoAppleId,
                      .videoAndroidId = appSettings().videoAndroidId,
                      .videoAdsEarn = 1000};

    // The service code of the current game; Xoc Dia's while none is set.
    QString GameId() const { return m_gameId.isEmpty() ? "XDG" : m_gameId; }
    void setGameId(const QString& code) { m_gameId = code; }

private:
    QString m_gameId;
};

inline ClientConfigs& clientConfigs()
{
    return ClientConfigs::Instance();
}

// What the client knows about its servers: from the settings, the configuration document and the key exchange.
#pragma once

#include "config/app_settings.h"
#include "config/game_helper.h"
#include "config/http_config.h"
#include "network/active_config.h"
#include "network/crt.h"

// One shared, writable instance, reached through serverConfigs(). Fields with an initialiser hold
// a usable value from construction; the other texts and lists start empty, so a reader that runs
// early must cope with that.
struct ServerConfigs : Singleton<ServerConfigs> {
    QString AssetBundleURL;
    QString ServerAddress;
    bool IsUserFixedServer = false;
    bool TransferDLViaWeb = false;
    // A starting value is needed here because HTTPConfig::port is optional and may have nothing to
    // offer.
    int ServerPort = 8048;
    // One text of sixteen phrases: the compiler joins the adjacent literals, and "\r\n" parts the
    // phrases. The last has no line break, so splitting on "\r\n" leaves no empty entry. A phrase
    // added after it needs a break put between the two, or they run together.
    QString QuickChat = "Chẵn, chẵn là cái chắc\r\n"
                        "Lẻ, định mệnh lẻ đê\r\n"
                        "Đạ mấu, đo như chén\r\n"
                        "Đời cơ bản là buồn\r\n"
                        "To tay lên. Tất tay đê, kết tiếng này v lều rồi\r\n"
                        "Cái đinh công mạnh T_T\r\n"
                        "Vào đây mà rút ống thở trẫm này\r\n"
                        "Quỳ, tao quỳ\r\n"
                        "Thế bây giờ là làm sao\r\n"
                        "@^%#^%@$&!# các hạ\r\n"
                        "Cân tất, bơi hết vào đây\r\n"
                        "Ha ha, mềnh xin, mềnh xin\r\n"
                        "Đậu xanh !\r\n"
                        "Các hạ tuổi mèo (!)\r\n"
                        "Ăn gì tao cúng\r\n"
                        "#^$%#&@ thằng mồm thối";
    bool IsShowWinUserMoney = false;
    QString productId;
    QStringList ListCadType{"Viettel", "Mobifone", "Vinaphone", "Gate", "VCoin"};
    QString productName;
    QString productVersion = "1.0.0";
    QString serverVersion = "v1";
    // The leading :: picks the global type. The member bears the same name, and using that name
    // unqualified before declaring the member would change its meaning within the class, which
    // compilers such as GCC reject.
    std::optional<::SmsConfig> SmsConfig;
    ::ActiveConfig ActiveConfig;
    QString SmsMk;
    QString URLConfig;
    QString URLCountryConfig;
    QString SubChanel;
    // Empty until a document is stored here, so test it before reading through it.
    std::optional<HTTPConfig> WebConfig;
    bool ShowOfferFirst = true;
    QList<GameEnum> ListGameMaintenance;
    TelecomService TeleconService;
    QList<CamCashIn> AsiaWeiluy;
    QList<CamCashIn> Wing;
    QList<CamCashIn> BalanceDeposit;
    QList<CamCashOut> AsiaWeiluyOut;
    QList<CamCashOut> WingOut;
    // The currency's display name, not an amount. Texts such as
    // GameMessage::NotEnoughMoneyToGoRoom insert it as it stands.
    QString Gold = "Gem";
    QString Silver = "Gom";
    QString OTPLink;
    QString CaptchaUrl;
    QString InviteUrl;
    QString APIDomain;
    QString OTPDomain;
    // This and TOKEN_PREFIX are copied once, when the instance is constructed. appSettings() must
    // therefore be filled before the first use of serverConfigs(); a later change to the settings
    // does not reach these copies.
    QString OTPAuth = appSettings().OTPAuth;
    QString TOKEN_PREFIX = appSettings().TOKEN_PREFIX;

    // Paths of the statistics web API, below APIDomain.
    static constexpr auto TransactionURL = "user-statistic/transaction";
    // None of these paths begins or ends with a slash, so the separator has to come from the
    // domain or from the code that joins them.
    static constexpr auto HistoryLink = "user-statistic/minigame-history";
    static constexpr auto HistoryPlay = "user-statistic/his-trans/play";
    static constexpr auto HistoryRecharge = "user-statistic/his-trans/recharge";
    static constexpr auto HistoryCashout = "user-statistic/his-trans/cashout";
    static constexpr auto HistoryBuyDL = "user-statistic/his-trans/buy-dl";
    static constexpr auto HistorySoldDL = "user-statistic/his-trans/sold-dl";
    static constexpr auto HistoryTransfer = "user-statistic/his-trans/transfer";
    static constexpr auto HistoryGiftCode = "user-statistic/his-trans/gift-code";
    static constexpr auto HistoryVault = "user-statistic/his-trans/vault";
    static constexpr auto RankTopGame = "user-statistic/rank/top-game";
    static constexpr auto RankTopJackpot = "user-statistic/rank/top-jackpot";
    static constexpr auto RankTXTopGame = "user-statistic/rank/tx/top-game";
    static constexpr auto RankTXLineWin = "user-statistic/rank/tx/line-win";
    static constexpr auto RankTXLineLose = "user-statistic/rank/tx/line-lose";
    static constexpr auto RankTXTopEvent = "user-statistic/rank/tx/top-event";
    static constexpr auto RankTopDaiPhu = "user-statistic/event/top-daiphu";
    static constexpr auto RankTopKorvan = "user-statistic/event/top-korvan";
    // The same path as HistoryLink, and the parent of BctSoiCau below: if the service moves it,
    // all three change together.
    static constexpr auto MiniGameHistory = "user-statistic/minigame-history";
    static constexpr auto BctSoiCau = "user-statistic/minigame-history/bct-soicau";
    static constexpr auto InviteFriend = "user-statistic/invite/self";
    static constexpr auto LobbyBanner = "user-statistic/event/lobby-banner";
    static constexpr auto THIENDIA = "user-statistic/event/xdm/tam-hoang";
};

// Hands out a reference, so a write through it is seen by every later reader.
inline ServerConfigs& serverConfigs()
{
    return ServerConfigs::Instance();
}

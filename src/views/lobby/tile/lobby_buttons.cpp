#include "views/lobby/tile/lobby_buttons.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/links.h"
#include "ui/scene_manager.h"

namespace {

struct LobbyButton {
    const char* name;
    // Null for a button that leads out of the app.
    const char* screen;
    // In place of simply opening the screen.
    void (*action)() = nullptr;
    bool isForVisitorsToo = false;
};

HTTPConfig webConfig()
{
    return serverConfigs().WebConfig.value_or(HTTPConfig());
}

// Shows the login to a visitor.
bool requireLogin()
{
    if (auto* lobby = SceneManager::active<Lobby>(); lobby && !loggedInUser())
        lobby->showLogin();
    return loggedInUser().has_value();
}

void openLinkOrMail(const QString& url)
{
    if (serverConfigs().ActiveConfig.support)
        OpenUrlStatic::ApplicationOpenURL(url);
    else if (requireLogin())
        TopManager::ShowMail();
}

void callHotline()
{
    CallUtils::MakeACall(CallUtils::addressOf("+84", clientConfigs().Hotline));
}

void openCashOut()
{
    if (loggedInUser()->total_trans >= webConfig().minCashIn) {
        Screens::open(ScreenName::cashOut);
        return;
    }
    QObject* hub = &TopManager::Instance();
    DialogManager::ShowPopupDialogYeuCauNap(webConfig().minCashInText, {hub, [] { Screens::open(ScreenName::cashIn); }},
                                            {hub, [] { TopManager::ShowOffer(0); }});
}

constexpr LobbyButton buttons[] = {
    {.name = "openRegister", .screen = ScreenName::registration, .isForVisitorsToo = true},
    {"openProfile", ScreenName::profile},
    {"openMail", ScreenName::mail},
    {"openChat", ScreenName::chat},

    {"openEvents", ScreenName::events, [] { TopManager::ShowEvents(); }},
    {"openRanking", ScreenName::ranking},
    {"openVip", ScreenName::vip},
    {"openShop", ScreenName::shop},
    {.name = "openHistory", .screen = ScreenName::transactionHistory, .isForVisitorsToo = true},
    {"openSupport", nullptr, [] { openLinkOrMail(webConfig().fbLiveChat); }, true},

    {"openMissions", ScreenName::missions},
    {"openGiftCode", ScreenName::giftCode},
    {"openGifts", ScreenName::offers, [] { TopManager::ShowOffer(0); }},
    {"openSpecialOffer", ScreenName::offers, [] { TopManager::ShowOffer(1); }},
    {"openGoldenPig", ScreenName::heoVang, TopManager::ShowHeoVang},
    {"openRichList", ScreenName::eventDaiPhu},
    {"openInvite", ScreenName::inviteFriend},
    {"openVault", ScreenName::vault},
    {"openCashOut", ScreenName::cashOut, openCashOut},
    {"openAgents", ScreenName::agents},
    {"openAgentsTab", ScreenName::agentsTab},
    {"openOtp", ScreenName::otp},
    {"openGamePicker", ScreenName::gamePicker},
    {"callHotline", nullptr, callHotline},
    {"openFanpage", nullptr, [] { openLinkOrMail(webConfig().fbGroup); }},
};

void press(const LobbyButton& button)
{
    if (!button.isForVisitorsToo && !requireLogin())
        return;
    if (button.action)
        button.action();
    else
        Screens::open(button.screen);
}

} // namespace

void bindLobbyButtons(QQuickItem* root, const OwnedCallback<>& beforeLeaving)
{
    for (const LobbyButton& button : buttons) {
        auto* widget = findItem<UIButton>(root, button.name);
        if (!widget)
            qFatal("The tile lobby has no button %s", button.name);
        widget->setVisible(!button.screen || Screens::has(button.screen));
        widget->onClick.add(root, [&button, beforeLeaving] {
            beforeLeaving();
            press(button);
        });
    }
}

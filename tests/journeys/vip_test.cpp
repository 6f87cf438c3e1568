/*
 * Checks the sums of exchanging VIP points for money, then makes an exchange in both lobby layouts
 * and looks for the new figures in the widgets, the logged-in user and the requests sent. Both
 * layouts run in one sandbox, so points are reset and request counts are compared with a starting
 * value. A last test feeds in a status far out of range.
 */
#include "core/string_class.h"
#include "hub/top_manager.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "views/lobby/vip/vip_exchange.h"

namespace {

using sandbox::Accounts;

TEST(VipExchangeSums, MultiplyPointsByTheRateOfTheLevelIn64Bits)
{
    // The pairs in info are level and rate: level 2 has the rate 1000, so 50 points give 50.000.
    VPP0_Response status{.currentVip = 2, .info = {{0, 0}, {1, 500}, {2, 1000}}};
    EXPECT_EQ(VipExchange::moneyFor(status, 50), 50'000);
    // Both factors still fit 32 bits, but their product of 4 * 10^18 does not, so the
    // multiplication has to be done in 64.
    status.info[2].value = 2'000'000'000;
    EXPECT_EQ(VipExchange::moneyFor(status, 2'000'000'000), Money(4'000'000'000'000'000'000));
    status.currentVip = 7;
    EXPECT_EQ(VipExchange::moneyFor(status, 50), 0) << "a level without a rate";
    status.currentVip = -1;
    EXPECT_EQ(VipExchange::moneyFor(status, 50), 0);

    EXPECT_EQ(VipExchange::pointsOf(" 0050 "), 50);
    EXPECT_EQ(VipExchange::pointsOf("abc"), std::nullopt);
    // This number would fit 64 bits; points have a smaller range than money and are refused beyond
    // it.
    EXPECT_EQ(VipExchange::pointsOf("99999999999"), std::nullopt);
}

class Vip : public Journey {
protected:
    sandbox::Account& phoneAccount() { return *sandbox.accounts.byUserName(Accounts::phoneUserName); }
    // Counts since the sandbox began, so callers compare it with an earlier count.
    qsizetype exchanges() { return sandbox.game.requests("vpp", 1).size(); }
    void press(const QString& name)
    {
        tap(name);
        wait(1);
    }
};

TEST_F(Vip, AnExchangeShowsAtOnceInEveryWidget)
{
    int exchanged = 0; // the sandbox counts what was exchanged towards the next level
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        const qsizetype sent = exchanges();
        settings["lobby"] = lobby;
        // Set for each lobby, as the first exchange leaves 300 behind.
        phoneAccount().user.vipPoint = 350;
        services.secrets->write(SessionStore::key, phoneAccount().newSession());
        startConnected();
        TopManager::DeleteAllMiniGame();
        ASSERT_TRUE(loggedInUser());
        const Money before = phoneAccount().user.m;

        if (lobby == u"tabbed")
            press("menu");
        press("openVip");
        ASSERT_TRUE(waitForText("VIP 3"));
        // The first lobby shows 450; the second shows 400, because the 50 points exchanged in the
        // first still count.
        EXPECT_EQ(textOf("vipPointToNextLevel"), QString::number(450 - exchanged));
        EXPECT_EQ(textOf("vipCurrentPoint"), "350");
        EXPECT_EQ(textsOf("vipRate").value(0), "500") << "the first row is level 1";
        EXPECT_EQ(textsOf("vipRate").value(9), "10.000");
        shot("vip_" + lobby);

        press("openVipExchange");
        press("vipExchangeSend");
        EXPECT_TRUE(sees("Please enter the points to exchange."));
        press("ok");
        type("vipExchangePoints", "0");
        press("vipExchangeSend");
        EXPECT_FALSE(isShown("ok")) << "no points, no message";
        // One point more than the 350 owned: the preview falls to 0 and sending is refused on the
        // client, with no request.
        type("vipExchangePoints", "351");
        EXPECT_EQ(textOf("vipExchangeMoney"), "0");
        press("vipExchangeSend");
        EXPECT_TRUE(sees("You do not have that many points."));
        press("ok");
        EXPECT_EQ(exchanges(), sent);

        // Read as 50, and at 1.500 a point for this level it gives 75.000 and leaves 300 of 350.
        type("vipExchangePoints", "0050");
        EXPECT_EQ(textOf("vipExchangeMoney"), "75.000");
        EXPECT_EQ(textOf("vipExchangeLeft"), "300");
        // Enter, pressed twice, gets past the loading cover, which stops taps.
        type("vipExchangePoints", "50\n\n");
        wait(1);
        ASSERT_TRUE(waitForText("You exchanged 50 points"));
        EXPECT_EQ(exchanges(), sent + 1);
        exchanged += 50;
        press("ok");
        EXPECT_FALSE(isShown("vipExchangeSend"));
        EXPECT_EQ(textOf("vipCurrentPoint"), "300");
        EXPECT_EQ(loggedInUser()->vipPoint, 300);
        EXPECT_EQ(loggedInUser()->money(), before + 75'000);
        press("close");
        const QString money = StringClass::FormatFormMoney(before + 75'000);
        EXPECT_EQ(textOf("money"), money);
        if (lobby == u"tile") {
            EXPECT_EQ(textOf("vipPoints"), "300");
        }
    }
}

TEST_F(Vip, AStatusOutOfRangeIsShownAsItIsAndExchangesNothing)
{
    services.secrets->write(SessionStore::key, phoneAccount().newSession());
    startConnected();
    TopManager::DeleteAllMiniGame();
    // Scripted before the screen is opened, since opening it asks for the status. The reply has no
    // list of rates, so the money preview below has nothing to multiply by and stays 0.
    sandbox.game.scriptNext("vpp", 0, [](const sandbox::Call& call) {
        call.reply(VPP0_Response{.currentVip = std::numeric_limits<int>::min(), .pointToNextLvl = -5, .vipPoint = -10});
    });
    press("openVip");
    ASSERT_TRUE(waitForText("VIP -2147483648"));
    EXPECT_FALSE(DialogManager::isLoading());
    EXPECT_EQ(textOf("vipCurrentPoint"), "-10");

    press("openVipExchange");
    type("vipExchangePoints", "5");
    EXPECT_EQ(textOf("vipExchangeMoney"), "0");
    press("vipExchangeSend");
    // Even 5 points are more than the -10 reported.
    EXPECT_TRUE(sees("You do not have that many points."));
    EXPECT_EQ(exchanges(), 0);
}

} // namespace

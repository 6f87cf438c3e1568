/*
 * Walks the shop's reward pages as a player would: swapping one balance for the other, claiming a
 * VIP level, reading the top-up history and sharing the game. The journeys tap through the page,
 * then compare the text on screen, the exact request that reached the sandbox, and the account the
 * sandbox holds. That account is the reference for balances, so client and server must agree after
 * an exchange or a claim. The progress figure alone is tested directly, with no client running.
 */
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/cash_in_service.h"
#include "support/signing_in_network.h"
#include "ui/dialog_manager.h"
#include "views/lobby/cash/vip_item_view.h"

namespace {

// A target of 0 gives 0 even with 5 already paid. The 1 of 3 case is compared exactly, so a result
// rounded to 33 fails.
TEST(VipProgress, IsAPercentWithFractionsAndEmptyWithoutATarget)
{
    EXPECT_EQ(VipItemView::progressOf({.currentMoney = 0, .money = 500}), 0);
    EXPECT_EQ(VipItemView::progressOf({.currentMoney = 5, .money = 0}), 0);
    EXPECT_EQ(VipItemView::progressOf({.currentMoney = 250, .money = 500}), 50);
    EXPECT_EQ(VipItemView::progressOf({.currentMoney = 1, .money = 3}), 100.0 / 3);
}

class Rewards : public WalletJourney {
protected:
    // Needs a started client. It does not wait for the tab's content, so callers first wait for a
    // text or button of their own.
    void openVipRewards()
    {
        Screens::open(ScreenName::shop);
        wait(1);
        tapAndRest("close"); // the shop's help
        tapAndRest("tabVip");
    }
};

TEST_F(Rewards, AnExchangeByChoiceAndFromTheList)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    const Money beforeK = phoneAccount().user.mk;
    Screens::open(ScreenName::buySilver);
    wait(1);
    EXPECT_EQ(textOf("exchangeChoice"), "Chọn số Gem cần chuyển");
    EXPECT_EQ(textOf("exchangeReceived"), "Số Gom nhận được: 0");
    tapAndRest("exchange");
    EXPECT_EQ(sandbox.game.requestCount("tra", 10), 0) << "nothing chosen, nothing sent";
    tapAndRest("exchangeChoice");
    tapAndRest("choice:50.000 Gem");
    EXPECT_EQ(textOf("exchangeReceived"), "Số Gom nhận được 47.000");
    shot("exchange_" + language);
    tapAndRest("exchange");
    EXPECT_TRUE(sees("The exchange is done."));
    EXPECT_EQ(sandbox.game.lastRequest("tra", 10), R"({"userId":"1002","id":2})");
    tapAndRest("ok");
    EXPECT_EQ(phoneAccount().user.mk, beforeK + 47'000);
    EXPECT_EQ(textOf("exchangeBalance"), "Số dư Gem: " + StringClass::FormatFormMoney(phoneAccount().user.m));
    // A notice of the main balance alone, as a game's spin gives, shows at once.
    loggedInUser()->setMoney(1'234'000);
    // Only the client's record is changed here, so the server's figure is put back afterwards for
    // the later balance checks.
    EXPECT_EQ(textOf("exchangeBalance"), "Số dư Gem: 1.234.000");
    loggedInUser()->setMoney(phoneAccount().user.m);

    tapAndRest("tabExchangeList");
    ASSERT_TRUE(isShown("package0"));
    tapAndRest("package2");
    EXPECT_TRUE(sees("Đại gia có xác nhận muốn đổi quà?"));
    tapAndRest("cancel");
    // The one request counted is the earlier exchange by choice.
    EXPECT_EQ(sandbox.game.requestCount("tra", 10), 1) << "a cancel sends nothing";
    tapAndRest("package2");
    tapAndRest("ok");
    EXPECT_TRUE(waitForText("You got 96.000 Gom."));
    // Both exchanges together: 50.000 by choice and 100.000 for the package.
    EXPECT_EQ(phoneAccount().user.m, before - 150'000);
    expectSameBalances();
}

TEST_F(Rewards, TheVipClaimOfTheOwnLevelAndTheTopUpHistory)
{
    // Set before the client starts, so that the first login already carries the total that reaches
    // VIP 3.
    phoneAccount().user.total_trans = 650'000;
    startWithPhone();
    const Money before = phoneAccount().user.m;
    openVipRewards();
    ASSERT_TRUE(waitForText("VIP 3"));
    EXPECT_FALSE(isShown("vipClaim1")) << "only on the player's own level";
    ASSERT_TRUE(isShown("vipClaim3"));
    shot("vip_rewards_" + language);
    tapAndRest("vipClaim3");
    EXPECT_EQ(sandbox.game.lastRequest("tra", 8), R"({"id":3})");
    EXPECT_EQ(phoneAccount().user.m, before + 30'000);
    tapAndRest("vipClaim3");
    EXPECT_EQ(sandbox.game.requestCount("tra", 8), 1) << "a claimed level is claimed no more";
    expectSameBalances();

    Screens::open(ScreenName::smsTopUp, 20'000);
    wait(1);
    tapAndRest("sendSms0");
    tapAndRest("ok");
    // Plays the text message arriving for user 1002. The history then shows 18.000 for the 20.000
    // sent.
    ASSERT_TRUE(sandbox.service<sandbox::CashInService>().receiveSms("8079", "NAP K20 20000 1002"));
    Screens::open(ScreenName::shop);
    wait(1);
    // The help may or may not open on this second visit, so it is closed only if it is there.
    if (isShown("cashInHelpDontShow"))
        tapAndRest("close");
    tapAndRest("tabHistory");
    // The lambda runs only on failure, and lists the texts then on screen.
    ASSERT_TRUE(waitForText("Viettel")) << [this] {
        QString all;
        for (const auto& text : driver.texts())
            all += text.text + " | ";
        return all.toStdString();
    }();
    EXPECT_TRUE(sees("18.000"));
    shot("cash_in_history_" + language);
}

TEST_F(Rewards, AVipShareLogsInFirstAndSaysSoOnlyWhenItIsDone)
{
    startWithPhone();
    openVipRewards();
    ASSERT_TRUE(waitFor("vipShare1"));
    tapAndRest("vipShare1");
    EXPECT_FALSE(DialogManager::isLoading()) << "no network here: nothing waits, nothing is said";
    EXPECT_FALSE(isShown("ok"));

    auto network = std::make_shared<SigningInNetwork>();
    // The network must be in place before the client starts again.
    services.social = network;
    startWithPhone();
    openVipRewards();
    ASSERT_TRUE(waitFor("vipShare1"));
    shot("vip_share_" + language);
    tapAndRest("vipShare1");
    EXPECT_TRUE(waitForText("Thank you for sharing the game!"));
    EXPECT_EQ(network->shared.size(), 1) << "after the login it asked for";
    EXPECT_TRUE(network->isSignedIn);
    tapAndRest("ok");
    tapAndRest("vipShare2");
    EXPECT_TRUE(waitForText("Thank you for sharing the game!"));
    // The count is cumulative: one share from each button.
    EXPECT_EQ(network->shared.size(), 2);
    EXPECT_FALSE(DialogManager::isLoading());
}

} // namespace

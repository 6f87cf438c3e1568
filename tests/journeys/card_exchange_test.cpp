/*
 * Exchanges a card for game money from the card list through to the waiting period that follows.
 * The balance is read first, so the cost can be checked on the account and on the screen after the
 * request succeeds.
 */
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/cash_out_service.h"
#include "views/lobby/cash/exchange_content_view.h"

namespace {

TEST(CardExchangeWait, ShowsHoursMinutesAndSeconds)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, each padded to two digits.
    EXPECT_EQ(WaitTimer::textOf(3725), "Đại gia vui lòng đợi 01:02:05 !");
}

class CardExchange : public WalletJourney {};

TEST_F(CardExchange, ACardAtItsCostByItsCodeAndThenTheWait)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::cardExchange);
    wait(1);
    ASSERT_TRUE(isShown("card0"));
    EXPECT_FALSE(isShown("exchangeWaitText"));
    shot("card_exchange_" + language);
    tapAndRest("card1");
    EXPECT_EQ(textOf("exchangeFaceValue"), "100.000");
    EXPECT_EQ(textOf("exchangeCost"), "120.000");
    EXPECT_EQ(textOf("exchangeKind"), "Viettel");
    tapAndRest("exchangeKind");
    tapAndRest("choice:Mobifone");
    // Tapped without a code first, which must ask for one.
    tapAndRest("exchangeCard");
    EXPECT_TRUE(sees("Please enter the one-time code."));
    tapAndRest("ok");
    typeSmsCode();
    shot("card_exchange_detail_" + language);
    tapAndRest("exchangeCard");
    EXPECT_TRUE(sandbox.game.lastRequest("cas", 3).startsWith(
        R"({"userId":"1002","cardType":"mobifone","cardValue":100000,"amount":1)"));
    EXPECT_EQ(phoneAccount().user.m, before - 120'000);
    expectSameBalances();
    ASSERT_TRUE(waitFor("exchangeWaitText"));
    // The last digit is left open because seconds pass before the text is read.
    EXPECT_TRUE(textOf("exchangeWaitText").startsWith("Đại gia vui lòng đợi 00:01:5"));
    wait(sandbox::CashOutService::waitSeconds);
    EXPECT_FALSE(isShown("exchangeWaitText")) << "the wait ends by itself";
}

} // namespace

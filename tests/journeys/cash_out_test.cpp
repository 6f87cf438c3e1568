/*
 * Takes cash-outs through the form, the server and the history. The first journey follows one
 * successful card and checks the request, the balance and the history entry. The second fills the
 * form step by step to meet each refusal, then changes to app codes and reaches the server's own
 * limits.
 */
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/cash_out_service.h"

namespace {

class CashOut : public WalletJourney {
protected:
    // Counts requests that reached the server, which tells a refusal by the form from one by the
    // server.
    qsizetype sent() { return sandbox.game.requestCount("cas", 3); }
};

TEST_F(CashOut, ACardBySmsCodeAndItsCardInTheHistory)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::cashOutCard);
    wait(1);
    EXPECT_EQ(textOf("otpPhone"), "Codes go to *******678");
    tap("carrier0");
    tap("faceValue0");
    EXPECT_EQ(textOf("cashOutCost"), "It costs 60.000 Gem");
    typeSmsCode();
    tap("cardCashOut");
    // The second tap comes while the first is still being handled and must not send another
    // request, so the count below stays 1.
    tap("cardCashOut");
    ASSERT_TRUE(waitForText("Your Viettel card of 50.000 is on its way")) << [this] {
        QString all;
        for (const auto& text : driver.texts())
            all += text.text + " | ";
        return all.toStdString();
    }();
    EXPECT_EQ(sent(), 1);
    const QByteArray request = sandbox.game.lastRequest("cas", 3);
    EXPECT_TRUE(request.startsWith(R"({"userId":"1002","cardType":"viettel","cardValue":50000,"amount":1,"otp":")"))
        << request.constData();
    EXPECT_TRUE(request.endsWith(R"(","token":""})"));
    shot("cash_out_card_" + language);
    tapAndRest("ok");
    EXPECT_EQ(phoneAccount().user.m, before - 60'000);
    expectSameBalances();
    EXPECT_EQ(textOf("walletMoney"), money(before - 60'000));

    tapAndRest("tabCashOutHistory");
    ASSERT_TRUE(waitForText("Viettel"));
    EXPECT_TRUE(sees("50.000"));
    shot("cash_out_history_" + language);
}

TEST_F(CashOut, TheFormAndTheServerRefuseInTurn)
{
    startWithPhone();
    Screens::open(ScreenName::cashOutCard);
    wait(1);
    // The cases build on each other: each step fills in what the previous message asked for, so
    // their order is fixed. A code of three spaces counts as missing.
    const QList<std::pair<std::function<void()>, QString>> cases{
        {[] {}, "Please choose the card's carrier."},
        {[this] { tap("carrier2"); }, "Please choose the card's face value."},
        {[this] {
             tap("faceValue2");
             type("smsCode", "   ");
         },
         "Please enter the one-time code."},
        {[this] { type("smsCode", "1"); }, "The one-time code is wrong"},
    };
    for (const auto& [act, message] : cases) {
        act();
        tapAndRest("cardCashOut");
        EXPECT_TRUE(sees(message)) << message.toStdString();
        tapAndRest("ok");
    }
    // The form stopped the first three attempts; only the wrong code went to the server.
    EXPECT_EQ(sent(), 1);

    chooseAuthenticator();
    EXPECT_EQ(textOf("smsCode"), "") << "a change of type empties the codes";
    tap("getAppCode");
    wait(0.1);
    EXPECT_EQ(textOf("appCode"), appCode());
    EXPECT_EQ(textOf("getAppCodeText"), "Get code (29)") << "the whole seconds left";
    wait(1);
    EXPECT_EQ(textOf("getAppCodeText"), "Get code (28)");
    // Lowered on the server side after the form was filled, so the refusal has to come from the
    // server.
    phoneAccount().user.m = 1000;
    tapAndRest("cardCashOut");
    EXPECT_TRUE(sees("You do not have enough")) << "code 3 offers the shop";
    EXPECT_EQ(textOf("ok"), "Top up");
    tapAndRest("cancel");
    phoneAccount().user.m = 10'000'000;
    tapAndRest("cardCashOut");
    EXPECT_TRUE(waitForText("is on its way"));
    tapAndRest("ok");
    tapAndRest("cardCashOut");
    EXPECT_TRUE(sees("Please wait 11")) << "one cash-out every so often";
    tapAndRest("ok");
    // Longer than the 28 seconds last seen on the button, so its countdown has run out.
    wait(30);
    EXPECT_EQ(textOf("getAppCodeText"), "Get code");
}

} // namespace

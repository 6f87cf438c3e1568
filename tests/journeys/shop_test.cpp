/*
 * Buys balance with prepaid cards through the shop's form and compares the form, the request sent,
 * the account on the server and the credit broadcast with each other. Cards are issued by the
 * sandbox's cash-in service, which knows their true value, carrier and whether they were used. A
 * test starts the client first, then registers for credits, then opens the shop and puts its help
 * away before it reaches the form. The amounts credited depend on the carrier as well as on the
 * face value.
 */
#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "journeys/tai_xiu_journey.h"
#include "network/mis.h"
#include "sandbox/services/cash_in_service.h"
#include "views/common/wallet_notices.h"

namespace {

using sandbox::CashInService;

class Shop : public TaiXiuJourney {
protected:
    // After the start, which makes the notices anew.
    void hearCredits()
    {
        // Amounts are appended and not overwritten, so comparing the list with a single amount
        // also shows that no second credit was broadcast.
        BroadcastManager<TopUpCredited>::BroadcastRegister(
            &listener, [this](const TopUpCredited& credit) { credits << credit.amount; });
    }

    CashInService& cards() { return sandbox.service<CashInService>(); }
    // The shop at its card form, its help put away.
    void openShop(const std::any& card = {})
    {
        Screens::open(ScreenName::shop, card);
        wait(1);
        tapAndRest("close");
    }
    void typeCard(const CashInService::Card& card)
    {
        type("cardCode", card.pin);
        type("cardSerial", card.serial);
    }
    // Counts the card requests that reached the server, which tells a refusal by the form from a
    // refusal by the server.
    qsizetype sent() { return sandbox.game.requestCount("cam", 2); }

    QObject listener;
    QList<Money> credits;
};

TEST_F(Shop, ABetBeyondTheBalanceLeadsToACardTopUpAndThePushedBalance)
{
    sitDown();
    hearCredits();
    const Money before = account().user.m;
    // One more than the balance is the smallest bet that cannot be paid; answering its dialog
    // leads to the shop.
    bet("betBig", before + 1);
    wait(0.5);
    tapAndRest("ok");
    ASSERT_TRUE(isShown("cashInHelp") || sees("How to top up"));
    shot("shop_help");
    tapAndRest("close");
    EXPECT_EQ(textOf("walletMoney"), StringClass::FormatFormMoney(before));

    const CashInService::Card& card = cards().issueCard(0, 20'000);
    tap("carrier0");
    tap("faceValue1");
    EXPECT_EQ(textOf("cardFaceValue"), "20.000");
    typeCard(card);
    // The two taps follow each other without a wait, so the second falls before the answer to the
    // first has been dealt with.
    tap("cardTopUp");
    tap("cardTopUp");
    ASSERT_TRUE(waitForText("20.000 Gem are on your balance"));
    EXPECT_EQ(sent(), 1) << "a double tap sends once";
    EXPECT_EQ(sandbox.game.lastRequest("cam", 2),
              QString(R"({"cardSerial":"%1","cardCode":"%2","price":20000})").arg(card.serial, card.pin).toUtf8());
    shot("shop_card_" + language);
    tapAndRest("ok");
    EXPECT_EQ(account().user.m, before + 20'000);
    EXPECT_EQ(loggedInUser()->money(), account().user.m) << "the server's push sets the balance";
    EXPECT_EQ(textOf("walletMoney"), StringClass::FormatFormMoney(before + 20'000));
    EXPECT_EQ(credits, QList<Money>{20'000});
}

TEST_F(Shop, TheCardFormRefusesWhatItCannotSendAndShowsTheServersRefusal)
{
    settings["debug"] = true;
    startLoggedIn();
    hearCredits();
    openShop();
    const CashInService::Card& card = cards().issueCard(2, 50'000);
    struct Case {
        std::function<void()> act;
        QString message;
    };
    // The cases build on each other, as the form keeps what was chosen and typed: nothing, then a
    // carrier, then a face value with a wrong code, then the right code with a wrong value. The
    // first two are stopped in the form and the last two reach the server, hence two requests.
    // Changing their order changes the messages.
    const QList<Case> cases{
        {[] {}, "Please choose the card's carrier."},
        {[this] { tap("carrier2"); }, "Please choose the card's face value."},
        {[this, card] {
             tap("faceValue0");
             type("cardCode", "000");
             type("cardSerial", card.serial);
         },
         "The card's code or serial is wrong."},
        {[this, card] {
             tap("faceValue2");
             typeCard(card);
         },
         "This card is worth 50.000, not 100.000."},
    };
    for (const Case& test : cases) {
        test.act();
        tapAndRest("cardTopUp");
        EXPECT_TRUE(sees(test.message)) << test.message.toStdString();
        tapAndRest("ok");
    }
    EXPECT_EQ(sent(), 2) << "the form's own checks send nothing";

    // The code and serial of the last case are still in the form, so choosing the true value of
    // 50.000 is enough. This carrier credits 45.000 for it, which is 90 percent.
    tap("faceValue1");
    tapAndRest("cardTopUp");
    EXPECT_TRUE(sees("45.000 Gem are on your balance"));
    tapAndRest("ok");
    // Sends the same card again from the unchanged form; the server must refuse it and the list of
    // credits must not grow.
    tapAndRest("cardTopUp");
    EXPECT_TRUE(sees("This card has been used already."));
    tapAndRest("ok");
    EXPECT_EQ(credits, QList<Money>{45'000}) << "a refused card is no credit";
    // The sandbox's console shows the cards that it issues; the client's log shows none.
    const QStringList client = log().split(u'\n').filter(QRegularExpression("^(?!A \\w+ card of)"));
    EXPECT_FALSE(client.join(u'\n').contains(card.pin) || client.join(u'\n').contains(card.serial));
}

TEST_F(Shop, AnotherCarrierShowsItsValueAtTheKeptPositionOrClearsIt)
{
    startLoggedIn();
    openShop();
    // Positions count from 0, so faceValue2 is the third. It is 50.000 for carrier 0 and 100.000
    // for carrier 2, because the position is kept and not the amount. Carrier 3 has no third
    // value, so the choice is cleared.
    tap("carrier0");
    tap("faceValue2");
    EXPECT_EQ(textOf("cardFaceValue"), "50.000");
    tap("carrier2");
    EXPECT_EQ(textOf("cardFaceValue"), "100.000") << "Mobifone's third value";
    EXPECT_FALSE(isShown("faceValue3"));
    // The rates are what the carrier's values credit, for example 45.000 for the card of 50.000
    // and 90.000 for that of 100.000.
    EXPECT_EQ(textsOf("rateGold"), (QStringList{"9.000", "45.000", "90.000"}));
    tap("carrier3");
    EXPECT_EQ(textOf("cardFaceValue"), "Choose the face value") << "Gate has two values";
}

TEST_F(Shop, ACardFromTheMailIsSentAtOnceOrFilledIn)
{
    startLoggedIn();
    const CashInService::Card& sentCard = cards().issueCard(1, 10'000);
    // Opened as the shop, the gift's card is sent without a tap; the 10.000 card of this carrier
    // credits 9.500.
    Screens::open(ScreenName::shop, Gift{14, 10'000, "", "VINAPHONE", sentCard.serial, sentCard.pin});
    ASSERT_TRUE(waitForText("9.500 Gem are on your balance"));
    tapAndRest("ok");
    tapAndRest("close");
    tapAndRest("close");

    const CashInService::Card& kept = cards().issueCard(3, 100'000);
    // Opened as the cash-in screen, the same kind of gift merely fills the form. The carrier's
    // name matches none that the form knows, so the last carrier is chosen, which is also the one
    // that issued this card.
    Screens::open(ScreenName::cashIn, Gift{14, 100'000, "", "garena", kept.serial, kept.pin});
    wait(1);
    tapAndRest("close");
    EXPECT_EQ(textOf("cardCarrier"), "Thẻ Gate") << "an unknown carrier is the last";
    EXPECT_EQ(textOf("cardFaceValue"), "100.000");
    EXPECT_EQ(textOf("cardCode"), kept.pin);
    // Still the one request of the first card; the second is sent by the tap that follows and
    // credits 120.000 for its 100.000.
    EXPECT_EQ(sent(), 1);
    tapAndRest("cardTopUp");
    EXPECT_TRUE(sees("120.000 Gem are on your balance"));
}

} // namespace

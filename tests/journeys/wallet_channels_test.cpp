#include "core/broadcast_manager.h"
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/cash_in_service.h"
#include "views/common/wallet_notices.h"
#include "views/lobby/cash/sms_views.h"

namespace {

TEST(SmsTemplates, FillEveryPlaceAndKnowTheSmsPagesCarriers)
{
    const SmsType package{"K10", 10'000, 8'000, 9'000};
    // A place may occur more than once and is filled each time: [smsId] becomes K10 at both ends
    // of the text.
    EXPECT_EQ(SmsTopUp::fill("NAP [smsId] [money] [optional] [smsId]", package, "12345"), "NAP K10 10000 12345 K10");
    const SmsFormat format{"mobi", "vina", "viettel"};
    EXPECT_EQ(SmsTopUp::templateOf(format, 1), "mobi") << "not the card form's order";
    EXPECT_EQ(SmsTopUp::templateOf(format, 2), "vina");
    // Carriers count from 1 here, and 3 has no template on this page although the format carries a
    // third text.
    EXPECT_EQ(SmsTopUp::templateOf(format, 3), "");
}

class WalletChannels : public WalletJourney {
protected:
    void openShopAt(const QString& tab)
    {
        Screens::open(ScreenName::shop);
        wait(1);
        tapAndRest("close");
        tapAndRest(tab);
    }
    sandbox::CashInService& cashIn() { return sandbox.service<sandbox::CashInService>(); }
};

TEST_F(WalletChannels, AnSmsHandedOverIsCreditedWhenItArrives)
{
    startWithPhone();
    QObject listener;
    QStringList handedOver;
    // The lambda writes into handedOver by reference, so the list has to live as long as messages
    // can be sent.
    BroadcastManager<SmsTopUpHandedOver>::BroadcastRegister(
        &listener, [&](const SmsTopUpHandedOver& sms) { handedOver << sms.number; });
    const Money before = phoneAccount().user.m;
    openShopAt("tabSms");
    tapAndRest("sendSms");
    EXPECT_TRUE(device->composedSms.isEmpty()) << "no package, nothing to send";
    tapAndRest("carrier1");
    tapAndRest("smsPackage");
    tapAndRest("choice:20.000 VNĐ");
    EXPECT_EQ(textOf("smsGoldReceive"), "Số Gem nhận được: 16.000");
    shot("sms_" + language);
    tapAndRest("sendSms");
    // The device keeps a message as number, colon, text. The section() call below cuts the number
    // off again to get the text that would arrive.
    ASSERT_EQ(device->composedSms, QStringList{"8079: NAP K20 20000 1002"});
    EXPECT_TRUE(sees("Once it is sent, the Gem are credited when it arrives."));
    EXPECT_EQ(handedOver, QStringList{"8079"});
    tapAndRest("ok");
    EXPECT_EQ(phoneAccount().user.m, before) << "nothing until the SMS arrives";

    // Composing the message credits nothing; the money comes only when the service receives it.
    ASSERT_TRUE(cashIn().receiveSms("8079", device->composedSms.first().section(": ", 1)));
    wait(0.5);
    EXPECT_EQ(phoneAccount().user.m, before + 18'000) << "a VIP player gets the VIP amount";
    expectSameBalances();

    // The amount picks the package, here the one for 100.000, without going through the shop.
    Screens::open(ScreenName::smsTopUp, 100'000);
    wait(1);
    EXPECT_TRUE(sees("Nhận: 90.000 Gem"));
    shot("sms_popup_" + language);
    // What the player reads and copies is the text to send, not its template.
    EXPECT_TRUE(sees("Mobifone: Soạn tin \"NAP K100 100000 1002\" gửi 8079"));
    tapAndRest("smsCopy1");
    EXPECT_EQ(device->clipboard, "NAP K100 100000 1002");
    tapAndRest("sendSms2");
    EXPECT_EQ(device->composedSms.last(), "8079: NAP K100 100000 1002");
    // From here the device cannot compose messages. The two entries in handedOver are the earlier
    // sends from the shop and from this popup, and a third must not appear.
    device->hasSms = false;
    tapAndRest("ok");
    Screens::open(ScreenName::smsTopUp, 100'000);
    wait(1);
    tapAndRest("sendSms0");
    EXPECT_EQ(handedOver.size(), 2) << "a phone without a composer hands nothing over";
    tapAndRest("ok");

    // The package list asks each time it is shown, and a row opens the popup for its package.
    const qsizetype asked = sandbox.game.requestCount("tra", 6);
    // Leaving the tab and coming back shows the list anew, which has to cost exactly one more
    // request.
    tapAndRest("tabCard");
    tapAndRest("tabSms");
    shot("sms_list_" + language);
    EXPECT_EQ(sandbox.game.requestCount("tra", 6), asked + 1);
    EXPECT_TRUE(sees("20.000 VND"));
    EXPECT_TRUE(sees("90.000 Gem")) << "a VIP player's amount";
    tapAndRest("package1");
    EXPECT_TRUE(sees("Nhận: 90.000 Gem"));
}

TEST_F(WalletChannels, TheCashInButtonNamesWhatATopUpBuys)
{
    ASSERT_TRUE(phoneAccount().user.activeConfig);
    // The flag is changed before a start, and the client is started again for the second value,
    // since the button's text is checked after each login.
    phoneAccount().user.activeConfig->none_iap = true;
    startWithPhone();
    EXPECT_EQ(textOf("openShop"), "NẠP VISA");
    phoneAccount().user.activeConfig->none_iap = false;
    startWithPhone();
    EXPECT_EQ(textOf("openShop"), "NẠP GEM");
}

TEST_F(WalletChannels, AnEWalletPageThatPaysAndADepositByItsCode)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    openShopAt("tabWallet");
    EXPECT_EQ(textOf("packagePrice0"), "$10");
    shot("ewallet_" + language);
    // A double tap must create one order and open one page.
    tap("package1");
    tap("package1");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("cam", 1), 1);
    ASSERT_EQ(device->openedUrls.size(), 1);
    // The order's id is read from the address the client opened, so paying it also proves that the
    // page was given the right order.
    const QUrl page(device->openedUrls.first());
    tapAndRest("close");
    const QUrlQuery query(page);
    ASSERT_TRUE(cashIn().payOrder(query.queryItemValue("order")));
    wait(0.5);
    EXPECT_EQ(phoneAccount().user.m, before + 92'000);
    expectSameBalances();

    tapAndRest("tabDeposit");
    tapAndRest("package0");
    EXPECT_EQ(textOf("depositAmount0"), "Amount: 10");
    tapAndRest("depositContinue");
    EXPECT_TRUE(sees("Please enter your phone number."));
    tapAndRest("ok");
    type("depositPhone", "0977123456");
    tapAndRest("depositContinue");
    EXPECT_EQ(textOf("depositCodeSentTo"), "A code went to *******456");
    EXPECT_EQ(sandbox.game.lastRequest("cam", 3), R"({"phone":"0977123456","amount":10})");
    type("depositCode", "000000");
    // A wrong code must leave the player on this step, so the right one can be typed without
    // asking for another.
    tapAndRest("depositConfirm");
    EXPECT_TRUE(sees("The code is wrong."));
    tapAndRest("ok");
    EXPECT_TRUE(isShown("depositConfirm")) << "a refusal stays on its step";
    // Uses the code the sandbox really sent. The 44.000 then come on top of the 92.000 from the
    // wallet page.
    type("depositCode", smsCode());
    shot("deposit_" + language);
    tapAndRest("depositConfirm");
    EXPECT_TRUE(sees("44.000 Gem are on your balance."));
    tapAndRest("ok");
    EXPECT_TRUE(isShown("package0"));
    EXPECT_EQ(phoneAccount().user.m, before + 92'000 + 44'000);
    expectSameBalances();
}

TEST_F(WalletChannels, AMetFoneCardAndAWalletCashOut)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::cashOut);
    wait(1);
    tapAndRest("tabMetfone");
    // Without a value chosen, nothing may be ordered.
    tapAndRest("metfoneCashOut");
    EXPECT_TRUE(sees("Please choose a value."));
    tapAndRest("ok");
    tapAndRest("faceValue1");
    // The cost is higher than the face value: 100.000 costs 120.000. The request names the face
    // value, and the balance falls by the cost.
    EXPECT_EQ(textOf("cashOutCost"), "It costs 120.000 Gem");
    shot("metfone_" + language);
    tapAndRest("metfoneCashOut");
    EXPECT_TRUE(sees("Your MetFone card of 100.000 is on its way."));
    EXPECT_EQ(sandbox.game.lastRequest("cam", 6), R"({"cardType":0,"telcom":"METFONE","amount":100000})");
    tapAndRest("ok");

    tapAndRest("tabWalletOut");
    tapAndRest("faceValue0");
    type("walletAccount", "A-77");
    // The holder's name is still missing, so this attempt stops at a message; the phone is filled
    // in together with the name.
    tapAndRest("walletCashOut");
    EXPECT_TRUE(sees("Please enter the account holder's name."));
    tapAndRest("ok");
    type("walletHolder", "Sok Dara");
    type("walletPhone", "012345678");
    shot("wallet_out_" + language);
    tapAndRest("walletCashOut");
    EXPECT_TRUE(sees("50.000 are on their way to the wallet."));
    EXPECT_EQ(sandbox.game.lastRequest("cam", 5),
              R"({"type":4,"amount":50000,"fullName":"Sok Dara","mobile":"012345678","account":"A-77"})");
    tapAndRest("ok");
    // The card took 120.000 and the wallet payout of 50.000 took 60.000, so 180.000 are gone in
    // all.
    EXPECT_EQ(phoneAccount().user.m, before - 120'000 - 60'000);
    expectSameBalances();
}

} // namespace

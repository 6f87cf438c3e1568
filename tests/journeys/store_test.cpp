/*
 * Buys gems through the shop screen and through a native billing plug-in, and checks what reaches
 * the sandbox server and what it credits. Each test that needs a fake puts it into services before
 * the client starts, then taps or reports a purchase. The outcome is read from three places: the
 * count of receipt requests, the buyer's balance on the server, and the purchases the fake store
 * still holds as pending.
 */
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "support/fake_store.h"

namespace {

using sandbox::Account;

class StorePurchases : public WalletJourney {
protected:
    void openStore()
    {
        Screens::open(ScreenName::storeTopUp);
        wait(1);
        if (isShown("cashInHelpDontShow"))
            tapAndRest("close");
    }
    // Counts on the server side and runs on across client restarts, so a purchase refused inside
    // the client leaves it unchanged.
    int sent() { return sandbox.game.requestCount("tra", 1); }
    void startAsReady()
    {
        // The session has to be stored before the client starts, which then comes up as account()
        // instead of the phone player.
        services.secrets->write(SessionStore::key, account().newSession());
        startConnected();
        TopManager::DeleteAllMiniGame();
    }
};

TEST_F(StorePurchases, OnADesktopABuySaysTheStoreIsNotReadyAndSendsNothing)
{
    startWithPhone();
    openStore();
    ASSERT_TRUE(isShown("product0"));
    EXPECT_EQ(textOf("productPrice0"), "20.000 VNĐ");
    tapAndRest("product0");
    EXPECT_TRUE(sees("Buy FAIL: Not initialized."));
    EXPECT_EQ(sent(), 0);
}

TEST_F(StorePurchases, AReceiptLostToADropIsSentAgainForItsBuyerOnlyAndFinishedOnceCredited)
{
    auto store = std::make_shared<FakeStore>();
    services.store = store;
    startWithPhone();
    const Money before = phoneAccount().user.m;
    openStore();
    shot("store_" + language);
    // The server credits the purchase, and its answer never arrives.
    // and the server is down until the client is started again.
    sandbox.game.scriptNext("tra", 1, [this](const sandbox::Call& call) {
        // The buyer is taken from the connection before the server stops, because the call passed
        // on below carries a null connection.
        Account& buyer = *call.connection->account;
        sandbox.game.stop();
        sandbox.service<sandbox::CashInService>().takeReceipt({nullptr, call.request}, buyer,
                                                              *json::parse<TRA1_Request>(call.request.Content));
    });
    tap("product0");
    tap("product0");
    wait(2);
    EXPECT_EQ(sent(), 1) << "a double tap buys once";
    EXPECT_EQ(phoneAccount().user.m, before + 22'000);
    ASSERT_EQ(store->pending.size(), 1) << "not finished without an answer";
    closeClient();
    // The same port is opened again, so the restarted client finds the server where it was.
    ASSERT_TRUE(sandbox.game.listen(sandbox.game.port()));

    // Another player on this phone never sends it.
    startAsReady();
    wait(1);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(store->pending.size(), 1);

    startWithPhone();
    ASSERT_TRUE(waitForText("Nạp thành công, đại gia được nhận 22.000 Gem"));
    // The second request is the same receipt sent again; the balance below stays at 22.000 above
    // the start, so the repeat adds nothing.
    EXPECT_EQ(sent(), 2);
    EXPECT_EQ(phoneAccount().user.m, before + 22'000) << "credited once";
    expectSameBalances();
    EXPECT_TRUE(store->pending.isEmpty());
    EXPECT_EQ(store->finished, QStringList{"GPA.1000"});
}

TEST_F(StorePurchases, AReceiptThatCannotBeReadStaysPendingAndTheSwitchIsSaid)
{
    auto store = std::make_shared<FakeStore>();
    store->receiptOf = [](const QString&) { return QString(R"({"Store":"AppleAppStore","Payload":"{}"})"); };
    services.store = store;
    startWithPhone();
    openStore();
    tapAndRest("product1");
    EXPECT_TRUE(sees("could not be read"));
    tapAndRest("ok");
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(store->pending.size(), 1);

    // With the product no longer sold, the purchase fails before there is any receipt to read.
    store->sold.removeAll("gem.pouch");
    tapAndRest("product1");
    EXPECT_TRUE(sees("Buy FAIL: Not purchasing product"));
    tapAndRest("ok");

    // Changed on the server's account, so the client has to start again to learn of it.
    phoneAccount().user.activeConfig->iap = false;
    startWithPhone();
    openStore();
    tapAndRest("product0");
    EXPECT_TRUE(sees("Store purchases are switched off for your account."));
    EXPECT_EQ(sent(), 0);
}

// The native plug-in: it keeps its listener, and a test reports purchases through it.
class FakeBilling : public NativeBilling {
public:
    // Empty until onCreate has run, so a test must open the cash-in screen before reporting a
    // purchase.
    std::optional<Listener> listener;
    int created = 0;
    void onCreate(Listener given) override
    {
        ++created;
        listener = std::move(given);
    }
};

TEST_F(StorePurchases, APlugInPurchaseWaitsForTheConnectionAndIsCreditedOnce)
{
    auto billing = std::make_shared<FakeBilling>();
    services.billing = billing;
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::quickCashIn);
    wait(1);
    ASSERT_EQ(billing->created, 1);
    Screens::open(ScreenName::quickCashIn);
    wait(1);
    EXPECT_EQ(billing->created, 1) << "started once";

    // The signature is made over this exact text, so the same string must be passed for both.
    const QString signedData = QString(
        json::serialize(sandbox::CashInService::StorePurchase{"GPA.2000", "gem.handful", phoneAccount().user.userId}));
    // The connection is cut before the purchase is reported, so the receipt has to wait for the
    // reconnect; hence the longer limit of 30 below.
    sandbox.game.dropAll();
    billing->listener->purchaseSuccess(signedData, sandbox::CashInService::storeSignature(signedData));
    billing->listener->purchaseDebug("a line for the log");
    ASSERT_TRUE(waitForText("Nạp thành công, đại gia được nhận 22.000 Gem", 30));
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(phoneAccount().user.m, before + 22'000);
    expectSameBalances();
}

} // namespace

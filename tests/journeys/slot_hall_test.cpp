// The offline slot hall of the demo: its purse, its machines, its coin shop, and its fruit machine.
#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/random.h"
#include "games/slots/offline/lobby_all_view.h"
#include "platform/settings_store.h"
#include "session/startup/gate.h"
#include "support/fake_store.h"
#include "support/journey.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/scene_manager.h"

namespace {

// A video service whose outcome the test sets beforehand. The result is handed over inside show,
// before it returns, so a test need not wait for a video to run.
struct FakeAds : Ads {
    bool ready = true;
    Result result = Result::Finished;
    QString initializedWith;

    void initialize(const QString& gameId) override { initializedWith = gameId; }
    // Any other placement reads as not ready, so asking for the wrong name would look like a
    // missing video.
    bool isReady(const QString& placement) const override { return ready && placement == "rewardedVideo"; }
    void show(const QString&, const std::function<void(Result)>& done) override { done(result); }
};

struct SlotHall : Journey {
    // An unreachable device makes the start end in the demo. Called a second time, it serves as a
    // restart of the client on the settings stored so far. The assertion leaves just this helper
    // when it fails, not the calling test.
    void openHall()
    {
        device->reachable = false;
        startClient();
        ASSERT_TRUE(waitUntil([] { return SceneManager::activeName() == u"LobbyAll"; }));
        wait(1);
    }
    // The hall made anew, as at a start, with the packs that the global configuration names.
    void reopenHall(QList<IAPGlobal> packs)
    {
        // The packs go into the configuration before the scene is loaded again, as the new hall
        // takes its shop from there.
        clientConfigs().GConfig.iaps = std::move(packs);
        LoadAssetBundle::ReLoadScene(Gate::demoBundle, Gate::demoScene);
        wait(1);
    }
    // Looks up the current hall on each call, since a restart or a reload makes a new one. A
    // reference kept from before would point to the old hall, so call this again afterwards. The
    // page below is found through it and follows the same rule.
    LobbyAllView& hall() { return *LobbyAllView::Instance; }
    MariSlots& page() { return *hall().findChild<MariSlots*>(); }
    // The few frames at the start give a tap time to set the machine spinning; without them the
    // wait could see an idle machine and end before the round began.
    void playOut()
    {
        frames(3);
        waitUntil([&] { return !page().machine().isSpinning(); }, 20);
        wait(0.2);
    }
    // The fallback word tells a purse that was never written from one that holds a number.
    QString stored() { return SettingsStore::Instance().text("UserGold", "absent"); }
    // The last two packs share a product identifier on purpose: buying that product must grant
    // 12000 and 500 together.
    static inline const QList<IAPGlobal> packs{
        {"coins.small", "0,99 €", 2000}, {"coins.large", "4,99 €", 12000}, {"coins.large", "4,99 €", 500}};
};

TEST_F(SlotHall, AFirstStartALockedMachineAPlayAndARestartThatKeepsThePurse)
{
    openHall();
    shot("hall_1_first_start");
    EXPECT_TRUE(sees("offline demo of an online real-money portal"));
    EXPECT_TRUE(sees("no network connection")) << "why the demo opened";
    EXPECT_EQ(textOf("hallPurse"), "1.000");
    EXPECT_EQ(stored(), "absent") << "nothing is stored before the first change";
    EXPECT_TRUE(isShown("machineLock1") && isShown("machineLock2"));

    tapAndRest("machine1");
    EXPECT_TRUE(sees("Not enought coin. You need to have more than 5.000 coin to unlock this Machine"));
    tapAndRest("ok");
    EXPECT_FALSE(isShown("play"));

    tapAndRest("machine0");
    ASSERT_TRUE(isShown("play"));
    EXPECT_EQ(textOf("creditPrice"), "100");
    EXPECT_FALSE(isUsable("fruitSlot0")) << "Bar pays nothing here, and takes nothing";
    EXPECT_EQ(textOf("fruitPay7"), "3");
    tap("fruitSlot7");
    tap("fruitSlot7");
    tap("fruitSlot3");
    // Three credits at 100 each take 300 from the first 1000. The store holds the plain number,
    // whereas the screen groups its digits.
    EXPECT_EQ(stored(), "700") << "each credit leaves the purse at once";
    shot("hall_2_machine");
    tap("play");
    wait(1.5);
    shot("hall_3_spin");
    playOut();
    // The ledger is a live reference, so each later comparison covers the rounds since the start.
    // The rule throughout is that the purse equals the first 1000, less what was staked, plus what
    // was paid.
    const MariSlots::Ledger& ledger = page().ledger();
    EXPECT_EQ(hall().money(), 1000 - ledger.staked + ledger.paid);
    EXPECT_EQ(stored(), QString::number(hall().money()));

    // A double-up of whatever the machine pays next.
    for (int round = 0; round < 20 && !isUsable("big"); ++round) {
        // The double-up button becomes usable after a win, so rounds are played until one pays.
        // The loop stops after 20 rounds, and the assertion behind it then fails instead of
        // letting the test run on.
        tap("play");
        playOut();
    }
    ASSERT_TRUE(isUsable("big"));
    tap("big");
    wait(2);
    shot("hall_4_double");
    playOut();
    EXPECT_EQ(hall().money(), 1000 - ledger.staked + ledger.paid);

    // Leaving mid-round settles the round, and the page is idle when it comes back.
    tap("fruitSlot7");
    tap("play");
    wait(1);
    tapAndRest("leaveGame");
    EXPECT_EQ(hall().money(), 1000 - ledger.staked + ledger.paid) << "the round's stake is spent and its win paid";
    // Taken as the mark for the next step: a credit placed but not played must bring the purse
    // back to exactly this sum, in contrast to the stake of a played round, which is spent.
    const Money purse = hall().money();
    tapAndRest("machine0");
    EXPECT_FALSE(page().machine().isSpinning());
    EXPECT_EQ(textOf("fruitTotalBet"), "0");
    tap("fruitSlot5");
    tapAndRest("leaveGame");
    EXPECT_EQ(hall().money(), purse) << "a bet not played comes back";

    // Quitting mid-round settles the round before the purse is kept.
    tapAndRest("machine0");
    // The total paid before the round, to show below that this round has won. Betting on the whole
    // board makes a win to expect.
    const Money paid = ledger.paid;
    tap("betAll");
    tap("play");
    wait(1);
    ASSERT_TRUE(page().machine().isSpinning());
    // The win is in the ledger while the machine still spins. Without a win the restart could not
    // show that an unfinished round is paid out, so the test stops here in that case.
    ASSERT_GT(ledger.paid, paid) << "a round with a win to pay";
    // Computed before the restart, which replaces the page that owns the ledger.
    const Money settled = 1000 - ledger.staked + ledger.paid;
    openHall();
    EXPECT_EQ(textOf("hallPurse"), StringClass::FormatFormMoney(settled)) << "the purse is kept across restarts";
}

TEST_F(SlotHall, AnUnreadablePurseReadsAsAFirstStartAndCoinsUnlockTheMachines)
{
    openHall();
    // Text that is no number must not become a purse of zero; the restart that follows reads it
    // and begins with 1.000 again.
    SettingsStore::Instance().setText("UserGold", "lots");
    openHall();
    EXPECT_EQ(textOf("hallPurse"), "1.000");
    hall().setMoney(4999);
    tapAndRest("machine1");
    EXPECT_TRUE(sees("5.000 coin"));
    tapAndRest("ok");
    // The limit is inclusive: 4999 was refused above, and 5000 unlocks machine 1 while machine 2
    // stays locked.
    hall().setMoney(5000);
    EXPECT_FALSE(isShown("machineLock1"));
    EXPECT_TRUE(isShown("machineLock2"));
    tapAndRest("machine1");
    EXPECT_EQ(textOf("creditPrice"), "200");
    tapAndRest("leaveGame");
    hall().setMoney(20000);
    tapAndRest("machine2");
    EXPECT_EQ(textOf("creditPrice"), "500");
    // The purse of 20000 divided by this machine's credit price of 500.
    EXPECT_EQ(textOf("fruitCredits"), "40");
}

TEST_F(SlotHall, OnTheDesktopTheVideoAndThePacksAreRefused)
{
    openHall();
    // The hall must be made again after the packs are set, or the shop would not list them.
    // Neither a store nor a video service is given to the client here, so the purse must stay at
    // 1000.
    reopenHall(packs);
    EXPECT_EQ(textOf("shopVideoGold"), "+1.000") << "the shop's button says what a video earns";
    EXPECT_FALSE(isShown("hallShop"));
    tapAndRest("coinShop");
    EXPECT_TRUE(isShown("hallShop"));
    shot("hall_5_shop");
    EXPECT_EQ(textOf("videoGold"), "+1.000");
    // Three packs take the places 0 to 2, although two of them name the same product.
    EXPECT_TRUE(isShown("pack2"));
    EXPECT_FALSE(isShown("pack3"));
    tapAndRest("watchVideo");
    EXPECT_TRUE(sees("Video Ads not available."));
    tapAndRest("ok");
    tapAndRest("pack0");
    EXPECT_TRUE(sees("Buy FAIL: Not initialized."));
    tapAndRest("ok");
    EXPECT_EQ(hall().money(), 1000);
}

TEST_F(SlotHall, AStoreAndVideosGrantCoinsOncePerReceipt)
{
    auto store = std::make_shared<FakeStore>();
    auto ads = std::make_shared<FakeAds>();
    store->sold = {"coins.small", "coins.large", "coins.elsewhere"};
    services.store = store;
    services.ads = ads;
    // Not ready while the hall is made, so that the failed initialization reaches the log. The
    // flag is raised before the shop is used, and the purchases then succeed without another
    // reload.
    store->isReady = false;
    settings["debug"] = true;
    openHall();
    reopenHall(packs);
    // The identifiers are passed on as the packs list them, the repeated one included.
    EXPECT_EQ(store->initializedWith, (QStringList{"coins.small", "coins.large", "coins.large"}));
    EXPECT_TRUE(log().contains("OnInitializeFailed InitializationFailureReason:" + Store::unavailable));
    EXPECT_EQ(ads->initializedWith, clientConfigs().GConfig.videoAndroidId);
    store->isReady = true;
    tapAndRest("coinShop");

    tapAndRest("watchVideo");
    EXPECT_EQ(hall().money(), 2000) << "a video watched to its end";
    ads->result = Ads::Result::Skipped;
    tapAndRest("watchVideo");
    EXPECT_EQ(hall().money(), 2000) << "a skipped one gives nothing";

    tapAndRest("pack0");
    EXPECT_TRUE(sees("Purchase Success. You get 2.000 gold."));
    tapAndRest("ok");
    EXPECT_EQ(hall().money(), 4000);
    EXPECT_EQ(store->finished.size(), 1) << "consumed once granted";

    tapAndRest("pack1");
    // Both packs of the product are added to the 4000 from before, which makes 16500.
    EXPECT_EQ(hall().money(), 4000 + 12000 + 500) << "a product of two packs grants both";
    tapAndRest("ok");

    // The store hands the same purchase over again, as after a crash before it heard that it was consumed.
    const Store::Purchase again{store->finished.first(), "coins.small", "receipt", {}};
    // Waiting purchases are dealt with when the hall is made. This one carries the identifier of a
    // purchase already finished, so it adds no coins but is still consumed, and leaves the waiting
    // list.
    store->pending.append(again);
    reopenHall(packs);
    EXPECT_EQ(hall().money(), 16500) << "a receipt is granted once";
    EXPECT_TRUE(store->pending.isEmpty());

    // The store sells this product but no pack names it. Consuming it would take the purchase
    // without giving anything, so it stays waiting and the purse is unchanged.
    store->pending.append({"GPA.9999", "coins.elsewhere", "receipt", {}});
    reopenHall(packs);
    EXPECT_TRUE(sees("is no coin pack of the hall"));
    EXPECT_EQ(store->pending.size(), 1) << "not consumed";
    tapAndRest("ok");
    EXPECT_EQ(hall().money(), 16500);

    // The hall still shows the pack, but the store no longer knows the product, so the refusal
    // comes at the purchase.
    store->sold = {};
    tapAndRest("coinShop");
    tapAndRest("pack0");
    EXPECT_TRUE(sees("Buy FAIL: Not purchasing product"));
}

TEST_F(SlotHall, APurchaseThatFailsSaysWhy)
{
    // Answers a purchase with an error at once, whatever the product. The reason must reach the
    // player word for word, and the purse must not move.
    struct FailingStore : FakeStore {
        void buy(const QString&, const QString&, std::function<void(const Outcome&)> done) override
        {
            done({.error = "UserCancelled"});
        }
    };
    auto store = std::make_shared<FailingStore>();
    store->sold = {"coins.large"};
    services.store = store;
    openHall();
    reopenHall(packs);
    tapAndRest("coinShop");
    tapAndRest("pack1");
    EXPECT_TRUE(sees("Purchase Failed: UserCancelled"));
    EXPECT_EQ(hall().money(), 1000);
}

TEST_F(SlotHall, ThePurseEqualsStakesAndPayoutsOverFiveHundredRounds)
{
    openHall();
    // A purse large enough that the stakes of five hundred rounds do not run it dry.
    hall().setMoney(1'000'000);
    tapAndRest("machine1");
    tap("betAll");
    tap("fruitSlot7");
    // The button is held for 0.6 seconds, not tapped. Rounds then follow one another by
    // themselves, which is why the loop below merely waits for the count to grow.
    ASSERT_TRUE(driver.press("play"));
    wait(0.6);
    driver.release();
    const MariSlots::Ledger& ledger = page().ledger();
    while (ledger.rounds < 500) {
        const int before = ledger.rounds;
        ASSERT_TRUE(waitUntil([&] { return ledger.rounds > before; }, 30));
        // At each fiftieth round that can be doubled, a double-up is mixed in, so the sum at the
        // end covers its stakes and wins too.
        if (ledger.rounds % 50 == 0 && isUsable("big"))
            tap("small");
    }
    // The button is tapped once more and the round under way is played out, so that no stake is
    // open when purse, ledger and store are compared.
    tap("play");
    playOut();
    EXPECT_EQ(hall().money(), 1'000'000 - ledger.staked + ledger.paid);
    EXPECT_EQ(stored(), QString::number(hall().money()));
}

TEST_F(SlotHall, ReadsInTheSecondLanguage)
{
    language = "ca";
    openHall();
    reopenHall(packs);
    shot("hall_ca_1");
    tapAndRest("coinShop");
    shot("hall_ca_2_shop");
    tapAndRest("closeShop");
    tapAndRest("machine0");
    shot("hall_ca_3_machine");
}

} // namespace

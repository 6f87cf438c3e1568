#include "config/server_configs.h"
#include "core/network/message_packet.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "games/fish/fish_main_view.h"
#include "games/fish/fish_rules.h"
#include "games/fish/fish_screens.h"
#include "hub/screen_names.h"
#include "hub/top_manager.h"
#include "journeys/fish_room_journey.h"
#include "sandbox/services/fish_service.h"
#include "sandbox/services/pot_service.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {

struct Fish : FishRoomJourney {
    sandbox::Account& player() { return account(); }

    // With fish coins to spend, in the first room.
    void enterRoom() { joinRoom(50'000); }
    // Aims at the middle of the sea and holds the finger down for a while.
    void fire(double seconds)
    {
        ownGun()->shooting = true;
        wait(seconds);
        ownGun()->shooting = false;
        // The bullets fly on until each has hit a fish.
        waitUntil([this] { return sea()->bulletCount() == 0; }, 30);
        wait(1);
    }
    Money shownCoins() { return textOf("myCoins").remove('.').toLongLong(); }
};

TEST_F(Fish, BuyJoinShootBeRefusedBuyAgainAndExchangeBack)
{
    player().user.x = 0;
    openMenu();
    shot("fish_1_menu");

    tap("fishRoom2");
    ASSERT_TRUE(waitFor("shopConfirm")) << "with too few fish coins the shop opens, and nothing is sent";
    EXPECT_EQ(sandbox.game.requestCount("fis", 1), 0);
    EXPECT_TRUE(isShown("shopAutoBuy"));
    type("shopAmount", "5000");
    tap("shopConfirm");
    ASSERT_TRUE(waitFor("sea"));
    wait(1);
    EXPECT_FALSE(isShown("shopConfirm")) << "bought, it joined and closed";
    EXPECT_EQ(player().user.x, 5000);
    EXPECT_EQ(textOf("myBet"), "1.000") << "the room chosen is the gun level";
    EXPECT_EQ(FishMainView::autoBuyIn().lastCashIn, 10000) << "raised to the last bet";

    // Fish come; the gun fires; every hit is reported and costs its bet.
    wait(8);
    shot("fish_2_sea");
    fire(6);
    EXPECT_GT(sandbox.game.requestCount("fis", 2), 0);
    EXPECT_EQ(shownCoins(), player().user.x);
    shot("fish_3_shooting");

    // Short of fish coins, the automatic buy-in spends what it bought last, once in two seconds.
    player().user.x = 0;
    const Money money = player().user.m;
    FishGun* gun = ownGun();
    EXPECT_EQ(gun->property("level").toInt(), 2);
    tap("betDown");
    EXPECT_EQ(textOf("myBet"), "100");
    EXPECT_EQ(gun->property("level").toInt(), 1) << "the gun looks its level";
    fire(3);
    EXPECT_GE(sandbox.game.requestCount("fis", 10), 2);
    EXPECT_LT(player().user.m, money);
    EXPECT_TRUE(sees("automatically"));
    EXPECT_EQ(shownCoins(), player().user.x);

    // With it off, the shop opens instead.
    FishMainView::autoBuyIn().isOn = false;
    player().user.x = 0;
    fire(2);
    ASSERT_TRUE(waitFor("shopConfirm"));
    shot("fish_4_shop");
    type("shopAmount", "3000");
    tap("shopConfirm");
    wait(1);
    EXPECT_FALSE(isShown("shopConfirm")) << "opened for want of coins, it closes once bought";
    EXPECT_EQ(shownCoins(), 3000);

    tap("fishShop");
    tap("shopExchangeTab");
    EXPECT_FALSE(isShown("shopAutoBuy"));
    tap("shopAll");
    tap("shopConfirm");
    wait(1);
    EXPECT_EQ(player().user.x, 0);
    EXPECT_EQ(shownCoins(), 0);
    tap("shopClose");
    wait(1);
    tap("fishToMenu");
    ASSERT_TRUE(waitFor("fishPlay"));
    EXPECT_EQ(textOf("menuMoney").remove('.').toLongLong(), player().user.m);
    EXPECT_EQ(textOf("menuXu").remove('.').toLongLong(), player().user.x) << "the menu shows what the game changed";
}

} // namespace

namespace {

TEST_F(Fish, ComputerSeatsPlayBesideThePlayerWithTheirOwnCoins)
{
    player().user.x = 50'000;
    openMenu();
    const Money money = player().user.m;
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("sea"));
    // Within a few minutes every seat is taken, and the marked ones are the computer's.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (int seat = 0; seat < FishMainView::seatCount; ++seat)
                if (!isShown(QString("seatPanel%1").arg(seat)))
                    return false;
            return true;
        },
        200));
    QSet<QString> computers;
    for (int seat = 0; seat < FishMainView::seatCount; ++seat) {
        if (seat == scene()->ownSeat())
            continue;
        computers.insert(textOf(QString("seatName%1").arg(seat)));
        EXPECT_EQ(textOf(QString("seatTag%1").arg(seat)), "Computer");
        EXPECT_TRUE(textOf(QString("seatName%1").arg(seat)).startsWith("Bot ")) << seat;
    }
    EXPECT_EQ(computers.size(), 3) << "each a name of its own";
    EXPECT_TRUE(sees("computer's"));
    const int reports = sandbox.game.requestCount("fis", 2);
    wait(30);
    EXPECT_GT(sandbox.game.requestCount("fis", 2), reports) << "the computer players shoot too";
    shot("fish_5_computer_seats");
    EXPECT_EQ(player().user.x, 50'000) << "their shots never touch the player's coins";
    EXPECT_EQ(player().user.m, money);
    EXPECT_EQ(shownCoins(), 50'000);
    for (const MessagePacket& request : sandbox.game.requests("fis", 2))
        EXPECT_FALSE(request.Content.contains("\"bot\":\"\"")) << request.Content.toStdString();
}

TEST_F(Fish, PracticeHasItsOwnCoinsAndEndsAfterTwoMinutes)
{
    openMenu();
    const int joins = sandbox.game.requestCount("fis", 1);
    tap("fishPractice");
    ASSERT_TRUE(waitFor("sea"));
    EXPECT_TRUE(isShown("fishPracticeMarker"));
    EXPECT_EQ(textOf("myCoins"), "1.000.000");
    tap("betUp");
    EXPECT_TRUE(waitForText("cannot be changed in practice"));
    tap("ok");
    EXPECT_EQ(textOf("myBet"), "10");
    ownGun()->autoFire = true;
    wait(40);
    shot("fish_6_practice");
    EXPECT_NE(scene()->practiceXu(), FishMainView::practiceCoins) << "hits cost and kills pay, locally";
    EXPECT_EQ(textOf("myCoins").remove('.').toLongLong(), scene()->practiceXu());
    EXPECT_EQ(sandbox.game.requestCount("fis", 1), joins);
    EXPECT_EQ(sandbox.game.requestCount("fis", 2), 0) << "nothing of practice goes to the server";
    EXPECT_GT(scene()->practiceJackpot(), FishMainView::practiceJackpotSeed) << "the jackpot grows";

    wait(85);
    EXPECT_TRUE(waitForText("Trial mode timeout."));
    tap("ok");
    EXPECT_TRUE(waitFor("fishPlay"));
    wait(1);
    tap("fishPractice");
    wait(1);
    EXPECT_EQ(textOf("myCoins"), "1.000.000") << "a fresh start";
}

// The offline demo has no player and no server: its hall opens the practice, which plays to its end and goes back.
TEST_F(Fish, TheDemoHallOpensPracticeWhichPlaysToItsEnd)
{
    device->reachable = false;
    startClient();
    ASSERT_TRUE(waitForScene("LobbyAll"));
    wait(1);
    tap("hallFish");
    ASSERT_TRUE(waitForScene("BanCa"));
    ASSERT_TRUE(waitFor("fishPractice"));
    for (const QString online : {"fishPlay", "fishRoom1", "fishShop", "fishMail", "fishHistory", "fishTabInMenu"})
        EXPECT_FALSE(isShown(online)) << online;
    shot("fish_16_demo_menu");

    tap("fishPractice");
    ASSERT_TRUE(waitFor("sea"));
    EXPECT_FALSE(isShown("fishTab")) << "no shortcuts to the portal's pages";
    tap("autoFire");
    wait(30);
    EXPECT_NE(scene()->practiceXu(), FishMainView::practiceCoins);
    shot("fish_17_demo_practice");
    wait(FishMainView::practiceSeconds - 30);
    EXPECT_TRUE(waitForText("Trial mode timeout."));
    tapAndRest("ok");
    ASSERT_TRUE(waitFor("fishPractice"));
    tap("fishToLobby");
    EXPECT_TRUE(waitForScene("LobbyAll")) << "back in the hall";
    EXPECT_TRUE(sandbox.game.connections().isEmpty()) << "nothing was sent";
}

} // namespace

namespace {

TEST_F(Fish, HistoryHonoursAndPaytable)
{
    player().user.x = 0;
    openMenu();
    tap("fishShop");
    type("shopAmount", "2000");
    tap("shopConfirm");
    wait(1);
    tap("shopClose");
    wait(1);

    tap("fishHistory");
    ASSERT_TRUE(waitForText("Cashin"));
    EXPECT_EQ(textOf("historyPage"), "1");
    EXPECT_FALSE(isShown("historyPrev")) << "on the first page";
    wait(1);
    shot("fish_7_history");
    tap("historyNext");
    wait(1);
    EXPECT_EQ(textOf("historyPage"), "2");
    EXPECT_EQ(sandbox.game.lastRequest("fis", 4), R"({"offset":8,"max":8})");
    tap("historyPrev");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("fis", 4), R"({"offset":0,"max":8})");
    tap("close");
    wait(1);

    tap("fishHonours");
    ASSERT_TRUE(waitForText("Bot "));
    EXPECT_TRUE(sees("SUPER WIN")) << "the big wins first";
    wait(1);
    shot("fish_8_honours");
    tap("honourJackpots");
    EXPECT_TRUE(waitForText("JACKPOT"));
    tap("honourEvent");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("fis", 8), 1);
    tap("close");
    wait(1);

    const int joins = sandbox.game.requestCount("fis", 1);
    tap("fishPaytable");
    ASSERT_TRUE(waitForText("Jackpot"));
    EXPECT_TRUE(sees("x2"));
    EXPECT_TRUE(sees("x3"));
    EXPECT_EQ(sandbox.game.requestCount("fis", 1), joins + 1) << "it asks the room each time";
    wait(1);
    shot("fish_9_paytable");
    tap("close");
    wait(1);
    EXPECT_TRUE(isShown("fishPlay")) << "and the menu is as it was";
}

} // namespace

namespace {

TEST_F(Fish, SkillsFreezeSlowCallTheBossAndAim)
{
    enterRoom();
    wait(10);
    Sea* sea = FishRoomJourney::sea();
    FishGun* gun = ownGun();

    tap("skillFreeze");
    wait(0.5);
    QList<QPointF> before;
    for (SeaFish* fish : sea->fishes())
        before.append(localPosition(fish));
    wait(3);
    QList<QPointF> after;
    for (SeaFish* fish : sea->fishes().mid(0, before.size()))
        after.append(localPosition(fish));
    EXPECT_EQ(before.mid(0, after.size()), after) << "frozen fish stand still";

    tap("skillSlow");
    EXPECT_TRUE(gun->slowing);
    tap("skillCallBoss");
    wait(1);
    EXPECT_TRUE(std::ranges::any_of(sea->fishes(), [](SeaFish* fish) { return fish->record().id == fis::jackpotId; }));
    shot("fish_10_skills");

    tap("skillAutoAim");
    EXPECT_TRUE(isShown("autoAimText"));
    wait(8);
    SeaFish* touched = nullptr;
    for (SeaFish* fish : sea->fishes())
        if (fish->entered && !fish->isDead())
            touched = fish;
    ASSERT_TRUE(touched);
    static_cast<SeaRoom*>(scene())->onFishTouched(touched);
    EXPECT_EQ(gun->target(), touched);
    EXPECT_FALSE(isShown("autoAimText"));

    // Back at the menu nothing of the room goes on, and the skills are ready again at once.
    tap("skillSlow");
    scene()->findChild<FishWaves*>("waves")->Freeze();
    tap("fishToMenu");
    EXPECT_FALSE(gun->slowing);
    EXPECT_FALSE(sea->freezing);
    EXPECT_EQ(gun->target(), nullptr) << "the fish it aimed at has gone";
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
    tap("skillFreeze");
    EXPECT_TRUE(sea->freezing) << "usable again";
}

} // namespace

namespace {

TEST_F(Fish, RefusalsTheJackpotAndTheInactivityKick)
{
    player().user.x = 50'000;
    openMenu();

    // A refused join leaves the menu, and Play works again.
    sandbox.game.failNext("fis", 1, 3, "Not enough money");
    tap("fishPlay");
    EXPECT_TRUE(waitForText("Not enough money"));
    EXPECT_TRUE(sees(LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING"))) << "code 3 offers the cash-in page";
    DialogManager::HideDialog();
    wait(1);
    // Two taps while the join is on its way seat the player once.
    scene()->PlayOnline();
    scene()->PlayOnline();
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("fis", 1), 2);
    ASSERT_TRUE(waitFor("betUp"));

    // The player's own jackpot fills the screen; a tap takes it away only after a moment.
    service.nextKills = std::deque<bool>(50, true);
    Sea* sea = FishRoomJourney::sea();
    scene()->findChild<FishWaves*>("waves")->CallBoss();
    wait(2);
    SeaFish* boss = nullptr;
    for (SeaFish* fish : sea->fishes())
        if (fish->record().id == fis::jackpotId)
            boss = fish;
    ASSERT_TRUE(boss);
    ownGun()->SetAutoAim(boss);
    boss->HP = 1;
    ASSERT_TRUE(waitUntil([&] { return isShown("jackpotAmount"); }, 30));
    wait(0.8);
    shot("fish_11_jackpot");
    tap("fishJackpotEffect");
    EXPECT_TRUE(isShown("jackpotAmount")) << "too soon to close";
    wait(3);
    EXPECT_FALSE(isShown("jackpotAmount"));
    waitUntil([&] { return sea->bulletCount() == 0; }, 30);
    wait(1);
    EXPECT_EQ(shownCoins(), player().user.x);

    // A buy and an exchange that the server refuses for want of money offer the cash-in page.
    for (const int request : {10, 11}) {
        tap("fishShop");
        if (request == 11)
            tap("shopExchangeTab");
        type("shopAmount", "100");
        sandbox.game.failNext("fis", request, 3, "Not enough money");
        tap("shopConfirm");
        EXPECT_TRUE(waitForText("Not enough money")) << request;
        EXPECT_TRUE(sees(LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING"))) << request;
        DialogManager::HideDialog();
        tap("shopClose");
        wait(1);
    }
    EXPECT_EQ(shownCoins(), player().user.x);

    // Exchanging more than is held is refused on the spot.
    tap("fishShop");
    tap("shopExchangeTab");
    type("shopAmount", QString::number(player().user.x + 1));
    tap("shopConfirm");
    EXPECT_TRUE(waitForText("Not enough coin"));
    DialogManager::HideDialog();
    tap("shopClose");
    wait(1);

    // A player who never hits is sent back to the lobby after two minutes.
    ownGun()->Pause();
    wait(250);
    EXPECT_TRUE(waitForScene("Lobby"));
    EXPECT_TRUE(sees("inactive for too long"));
}

} // namespace

namespace {

TEST_F(Fish, AWaveCycleBringsBossesAndThenAFormation)
{
    enterRoom();
    tap("autoFire"); // a player who hits nothing is sent away after two minutes
    Sea* sea = FishRoomJourney::sea();
    bool sawBoss = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            sawBoss |= std::ranges::any_of(sea->fishes(), [](SeaFish* fish) { return fish->record().id == 0; });
            return isShown("formationNotice");
        },
        400));
    EXPECT_TRUE(sawBoss) << "a boss after every fourth line";
    EXPECT_TRUE(sees("A shoal is coming!"));
    wait(20);
    EXPECT_FALSE(isShown("formationNotice")) << "it slides away again";
    EXPECT_GT(sea->fishes().size(), 30) << "the formation's lines keep coming";
    shot("fish_12_formation");
}

} // namespace

namespace {

// The fold-out tabs lead to the portal's pages; a page this build lacks has no button, and without a live chat the
// support button opens the mail.
TEST_F(Fish, TheFoldOutTabsOpenThePortalsPages)
{
    QStringList opened;
    registerExtras = [&, before = registerExtras] {
        runIfSet(before);
        for (const char* name : {ScreenName::shop, ScreenName::cashOut, ScreenName::events, ScreenName::offers,
                                 ScreenName::mail, FishScreen::history})
            Screens::add(name, [&opened, name](const std::any& argument) {
                const int* tab = std::any_cast<int>(&argument);
                opened.append(tab ? QString("%1 %2").arg(name).arg(*tab) : QString(name));
            });
        Screens::remove(FishScreen::honours);
    };
    player().user.x = 50'000;
    openMenu();
    EXPECT_FALSE(isShown("fishTabPanelInMenu"));
    tap("fishTabInMenu");
    EXPECT_TRUE(isShown("fishCashOut"));
    EXPECT_EQ(driver.find("fishTabCrossInMenu")->rotation(), 45);
    wait(0.5);
    shot("fish_13_menu_tab");
    const auto press = [&](const QString& name) {
        tap(name);
        wait(0.5);
    };
    serverConfigs().ActiveConfig.support = false;
    for (const QString name : {"fishBuyGem", "fishCashOut", "fishEvents", "fishOffers", "fishSupport", "fishOtp"})
        press(name);
    EXPECT_EQ(opened, QStringList({"shop", "cashOut", "events 0", "offers 1", "mail"}));
    EXPECT_EQ(device->openedUrls, QStringList({serverConfigs().OTPLink}));
    tap("fishTabInMenu");
    EXPECT_FALSE(isShown("fishTabPanelInMenu"));
    EXPECT_EQ(driver.find("fishTabCrossInMenu")->rotation(), 0);

    // In the game the tab holds the fish popups too; the honours are not in this build.
    opened.clear();
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
    tap("fishTab");
    EXPECT_FALSE(isShown("fishHonours"));
    serverConfigs().ActiveConfig.support = true;
    for (const QString name : {"fishSupport", "fishMail", "fishHistory"})
        press(name);
    EXPECT_EQ(opened, QStringList({"mail", "fishHistory"}));
    EXPECT_EQ(device->openedUrls.last(), serverConfigs().WebConfig->fbLiveChat);
    wait(0.5);
    shot("fish_14_game_tab");

    // The cash-in page is the real one, over the sea.
    tap("fishCashIn");
    ASSERT_TRUE(waitFor("tabCard"));
    wait(1);
    shot("fish_15_cash_in");
}

} // namespace

namespace {

TEST_F(Fish, ReadsInKhmer)
{
    language = "ca";
    player().user.x = 50'000;
    openMenu();
    shot("fish_ca_1_menu");
    tap("fishTabInMenu");
    wait(0.5);
    shot("fish_ca_2_menu_tab");
    tap("fishTabInMenu");
    tap("fishShop");
    ASSERT_TRUE(waitFor("shopConfirm"));
    wait(0.5);
    shot("fish_ca_3_shop_buy");
    tap("shopExchangeTab");
    wait(0.5);
    shot("fish_ca_4_shop_exchange");
    tap("shopClose");
    wait(1);
    for (const QString popup : {"fishHistory", "fishHonours", "fishPaytable"}) {
        tap(popup);
        wait(1.5);
        shot("fish_ca_5_" + popup);
        tap("close");
        wait(1);
    }
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
    wait(12);
    shot("fish_ca_6_room");
    tap("fishTab");
    wait(0.5);
    shot("fish_ca_7_room_tab");
    tap("fishTab");
    tap("skillAutoAim");
    wait(0.5);
    shot("fish_ca_8_aim");
    tap("fishToMenu");
    ASSERT_TRUE(waitFor("fishPractice"));
    tap("fishPractice");
    ASSERT_TRUE(waitFor("betUp"));
    wait(6);
    tap("betUp");
    wait(0.5);
    shot("fish_ca_9_practice_notice");
    tap("ok");
}

} // namespace

namespace {

// The room owns its reports: a verdict that comes after its fish has swum away still sets the fish coins, pays at
// the fish's last place and shows what it won.
TEST_F(Fish, AVerdictCountsAfterItsFishHasGone)
{
    enterRoom();
    Sea* sea = FishRoomJourney::sea();
    SeaFish* fish = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (SeaFish* swimming : sea->fishes())
                if (std::abs(swimming->place().x()) < 6 && std::abs(swimming->place().y()) < 3.5 &&
                    !swimming->isDead() && swimming->record().id != fis::jackpotId)
                    fish = swimming;
            return fish != nullptr;
        },
        5));
    // The player's report waits at the server. The computer's seats are not yet taken.
    std::optional<sandbox::Call> held;
    sandbox.game.scriptNext("fis", 2, [&](const sandbox::Call& call) { held = call; });
    service.nextKills = {true};
    const Money bet = scene()->bulletType();
    const Money inc = fish::payout(bet, fish->record().mul);
    SeaBullet bullet;
    bullet.bulletType = bet;
    static_cast<SeaRoom*>(scene())->onHit(fish, bullet, true);
    ASSERT_TRUE(waitUntil([&] { return held.has_value(); }));
    const QPointF lastPlace = fish->place();
    sea->removeFish(fish);
    // Its node comes back at once as another fish, which the verdict must leave alone.
    SeaFish* again = sea->spawnFish(fish->record(), {0, 0}, 0);
    wait(0.5);
    sandbox.game.serve(*held);
    wait(0.5);
    EXPECT_TRUE(sees(StringClass::FormatFormMoney(inc))) << "what it won shows";
    EXPECT_FALSE(again->isDead());
    EXPECT_NE(again->place(), lastPlace);
    EXPECT_EQ(player().user.x, 50'000 - bet + inc) << "killed and paid";
    EXPECT_EQ(loggedInUser()->xu(), player().user.x) << "though its fish had gone";
}

} // namespace

namespace {

// What the server counts is never taken on trust: an empty bet list is refused, a short one bounds the levels, and
// kinds that cannot be played never swim and leave their places to none, yet each has its row in the paytable.
TEST_F(Fish, OddListsFromTheServerAreRefusedBoundedOrSkipped)
{
    player().user.x = 50'000;
    openMenu();
    const auto joinReplies = [this](QList<Money> bets) {
        sandbox.game.scriptNext("fis", 1, [bets](const sandbox::Call& call) {
            call.reply(FIS1_Response{.fishes = {{0, 0, -1}, {1, 2, 1}, {99, 3, 2}, {4, 1e9f, 1}, {5, -2, -3}},
                                     .betValues = bets});
        });
    };
    joinReplies({});
    tap("fishPlay");
    EXPECT_TRUE(waitForText("This room cannot be played just now."));
    tapAndRest("ok");
    EXPECT_TRUE(isShown("fishPlay")) << "nobody was seated";

    joinReplies({10, 100});
    tap("fishRoom3");
    ASSERT_TRUE(waitFor("betUp"));
    EXPECT_EQ(textOf("myBet"), "100") << "the deep sea's level is past the list";
    tap("betUp");
    tap("betDown");
    EXPECT_EQ(textOf("myBet"), "100") << "the only level of the player's own";
    wait(20);
    Sea* sea = FishRoomJourney::sea();
    EXPECT_FALSE(sea->fishes().isEmpty());
    for (SeaFish* fish : sea->fishes())
        EXPECT_TRUE(fish->record().id != 4 && fish->record().id != 5) << fish->record().id;
    // The waves name kinds by their place in the list: with the jackpot fish unplayable, no other comes in its stead.
    tap("skillCallBoss");
    wait(1);
    for (SeaFish* fish : sea->fishes())
        EXPECT_LE(fish->standFor, 0) << fish->record().id;
    tap("fishToMenu");
    ASSERT_TRUE(waitFor("fishPaytable"));

    joinReplies({10, 100});
    tap("fishPaytable");
    ASSERT_TRUE(waitForText("x3"));
    EXPECT_TRUE(sees("Jackpot") && sees("x2"));
    EXPECT_EQ(std::ranges::count_if(driver.texts(), [](const Driver::Text& each) { return each.text == "-"; }), 2)
        << "a row for each kind received, those that cannot be played too";
    shot("fish_18_odd_paytable");
}

} // namespace

namespace {

// Only the awaited join reply seats the player, and only the player's own shot may spend the player's money.
TEST_F(Fish, AJoinInFlightAndTheComputersRefusalsChangeNothingElse)
{
    player().user.x = 50'000;
    openMenu();
    std::optional<sandbox::Call> join;
    sandbox.game.scriptNext("fis", 1, [&](const sandbox::Call& call) { join = call; });
    tap("fishRoom1");
    ASSERT_TRUE(waitUntil([&] { return join.has_value(); }));
    tap("fishPractice");
    tap("fishPlay");
    EXPECT_EQ(scene()->mode(), FishMainView::Mode::Menu) << "neither practice nor a second join meanwhile";
    sandbox.game.serve(*join);
    ASSERT_TRUE(waitFor("betUp"));
    EXPECT_EQ(scene()->mode(), FishMainView::Mode::Online);
    EXPECT_EQ(sandbox.game.requestCount("fis", 1), 1);

    // A computer seat is short of coins at the server: the player's automatic buy-in and shop stay out of it.
    ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("fis", 2) > 0; }, 60)) << "a computer seat shoots";
    const Money money = player().user.m;
    int refused = 0;
    for (int i = 0; i < 3; ++i)
        sandbox.game.scriptNext("fis", 2, [&](const sandbox::Call& call) {
            ++refused;
            call.fail(6, "Not enough fish coins");
        });
    ASSERT_TRUE(waitUntil([&] { return refused == 3; }, 60));
    wait(3);
    EXPECT_EQ(sandbox.game.requestCount("fis", 10), 0) << "nothing bought";
    EXPECT_FALSE(isShown("shopConfirm"));
    EXPECT_EQ(player().user.m, money);
    EXPECT_EQ(shownCoins(), 50'000);
}

// A room without a pot of its own shows none rather than 0, and the game's pot label keeps what it last showed.
TEST_F(Fish, PotsTheServerLacksLeaveTheirLabelsAlone)
{
    player().user.x = 50'000;
    openMenu();
    ASSERT_TRUE(waitUntil([this] { return !textOf("roomPot2").isEmpty(); }, 30));
    tap("fishRoom3");
    ASSERT_TRUE(waitFor("betUp"));
    const QString shown = textOf("levelPot");
    EXPECT_FALSE(shown.isEmpty());
    sandbox.service<sandbox::PotService>().change("fis").money = {0, 700};
    wait(6);
    EXPECT_EQ(textOf("levelPot"), shown) << "no pot for level 3";
    tap("fishToMenu");
    ASSERT_TRUE(waitFor("fishPlay"));
    EXPECT_EQ(textOf("roomPot0"), "700");
    EXPECT_EQ(textOf("roomPot1"), "");
    EXPECT_EQ(textOf("roomPot2"), "");
}

} // namespace

// Half an hour of automatic fire beside the computer's seats, the connection dropping now mid-join, now mid-hit,
// mid-buy or mid-exchange: after each drop the lobby shows what the server holds, to the unit.
TEST_F(Fish, DropsInHalfAnHourOfAutoFireLoseAndDoubleNothing)
{
    player().user.x = 100'000;
    openMenu();
    const double end = Clock::Instance().time() + 30 * 60;
    // Drops the connection as soon as the server has heard one more request of the type.
    auto dropOn = [&](int type, int before) {
        EXPECT_TRUE(waitUntil([&] { return sandbox.game.requestCount("fis", type) > before; }, 30)) << type;
        sandbox.game.dropAll();
        ASSERT_TRUE(waitUntil([] { return SceneManager::activeName() == "Lobby"; }, 30));
        wait(2);
    };
    for (int round = 0; Clock::Instance().time() < end; ++round) {
        SCOPED_TRACE(round);
        if (SceneManager::activeName() != "BanCa") {
            // The lobby is back, with the Tai Xiu window over the tiles.
            TopManager::DeleteAllMiniGame();
            wait(1);
            tapAndRest("tileBanCa");
            ASSERT_TRUE(waitForScene("BanCa"));
            ASSERT_TRUE(waitFor("fishPlay"));
        }
        TopManager::DeleteAllMiniGame();
        wait(0.5);
        if (round % 4 == 2 || round % 4 == 3) {
            tap("fishShop");
            ASSERT_TRUE(waitFor("shopConfirm"));
            if (round % 4 == 3)
                tap("shopExchangeTab");
            type("shopAmount", "700");
            const int type = round % 4 == 2 ? 10 : 11;
            const int before = sandbox.game.requestCount("fis", type);
            tap("shopConfirm");
            dropOn(type, before);
        } else {
            const int joins = sandbox.game.requestCount("fis", 1);
            tap("fishRoom1");
            if (round % 4 == 1) {
                dropOn(1, joins);
            } else {
                ASSERT_TRUE(waitFor("autoFire"));
                tap("autoFire");
                // Long enough that most of the half hour is spent firing rather than coming back from drops.
                wait(40 + 3 * (round % 7));
                dropOn(2, sandbox.game.requestCount("fis", 2));
            }
        }
        ASSERT_EQ(loggedInUser()->xu(), player().user.x);
        ASSERT_EQ(loggedInUser()->money(), player().user.m);
    }
    EXPECT_GT(service.botReports, 0) << "the computer's seats played, and their kills moved nothing";
}

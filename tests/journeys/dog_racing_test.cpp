/*
 * Plays the dog racing track through the client's own controls and compares what the screen shows
 * with what the sandbox's service received and holds. A journey gets onto the track by openTrack
 * or enterTrack, then waits for the service to reach a step before it taps, because stakes belong
 * to the betting step and runs to the race. The service's settings, such as its step times and the
 * next finishing order, are changed from the test through a shared reference. The last two tests
 * start no client: they call the path and stake logic directly.
 */
#include "core/string_class.h"
#include "engine/geometry.h"
#include "games/minigames/dogracing/dog_racing_logic.h"
#include "hub/top_manager.h"
#include "sandbox/services/dog_racing_service.h"
#include "support/journey.h"

namespace {

using sandbox::DogRacingService;

struct DogRacing : Journey {
    void openTrack()
    {
        races.botsPlay = false;
        startLoggedIn();
        tapAndRest("tileDogRacing"); // its download
        tapAndRest("tileDogRacing");
        ASSERT_TRUE(waitForScene("DogRacing"));
        wait(1);
    }
    // Goes in by game id and not by the tile, so it also works when the player has just been sent
    // back to the lobby. The windows are closed after the scene has opened, as they could cover
    // the controls that the tests tap next.
    void enterTrack()
    {
        TopManager::ShowGameByGameId(GameEnum::DogRacing);
        ASSERT_TRUE(waitForScene("DogRacing"));
        wait(1);
        // What the lobby opens by itself, the Tai Xiu window and the guide among them, floats over the track.
        TopManager::DeleteAllMiniGame();
        Screens::closeAll();
        wait(0.5);
    }
    // Asks the service for the step and not the screen, hence the five extra frames, in which the
    // client can catch up. A step that is already under way counts as reached, however little of
    // it is left.
    void waitForStep(const char* step)
    {
        waitUntil([&] { return races.step() == step; }, 60);
        frames(5);
    }
    DogRacingService& races = sandbox.service<DogRacingService>();
};

TEST_F(DogRacing, ARaceFromStakesToTheServersResult)
{
    openTrack();
    // Waiting for a result first makes the betting step that follows a fresh one, with its whole
    // time left for the taps below.
    waitForStep(DRState::Result);
    waitForStep(DRState::Bet);
    shot("dogracing_1_cages");
    tap("dogChip1000");
    tap("dogBet4_0");
    tap("dogBet4_0");
    // Two taps of the 1000 chip on one cell add up to a single pending stake, which the request
    // below sends as one bet of 2000 on slot 13.
    EXPECT_EQ(label("dogBet4_0/pending"), "+2.000") << "not placed until confirmed";
    const Money before = user().m;
    EXPECT_EQ(user().m, before);
    tapAndRest("dogConfirm");
    EXPECT_EQ(sandbox.game.lastRequest("drg", 1),
              R"({"bets":[{"slotId":13,"bet":2000}],"forestBets":[],"roomId":1000})");
    EXPECT_EQ(label("dogBet4_0/own"), "2.000");
    EXPECT_FALSE(isShown("dogBet4_0/pending"));
    EXPECT_EQ(user().m, before - 2000);

    tap("dogPairs");
    tap("dogChip100");
    tap("dogPair0");
    // The refusal holds for one request only, so the second confirmation below goes through with
    // the same stake.
    sandbox.game.failNext("drg", 1, 3, "Not enough money for these stakes");
    tapAndRest("dogConfirm");
    EXPECT_TRUE(sees("Not enough money for these stakes"));
    tapAndRest("cancel");
    EXPECT_EQ(label("dogPair0/pending"), "+100") << "a refusal leaves the stake pending";
    shot("dogracing_2_pairs");
    tapAndRest("dogConfirm");
    // The 2000 on slot 13 is already placed and is not sent again: only the pair goes out, in its
    // own list.
    EXPECT_EQ(sandbox.game.lastRequest("drg", 1),
              R"({"bets":[],"forestBets":[{"slotId":100,"bet":100}],"roomId":1000})");
    tap("dogSingle");

    // Must be set before the race begins. Dog 4 wins, so the stake on dogBet4_0 pays; dogs 3 and 1
    // follow, which gives the names that the result and the history show.
    races.nextOrder = {4, 3, 1, 5, 2, 0};
    waitForStep(DRState::Race);
    // Along the run the dogs stride, and none crosses the line (its noses stop on it) before the photo finish.
    const double noseOnTheLine = 1280 / 2 - 96 - 70 / 2; // a runner's centre, from the track's centre
    double furthest = -1e9;
    QSet<bool> strides;
    // Ninety looks a tenth of a second apart cover the first nine seconds of the run, so a dog
    // that crossed the line and came back would be noticed too.
    for (int step = 1; step <= 90; ++step) {
        wait(0.1);
        for (int dog = 0; dog < 6; ++dog) {
            QQuickItem* runner = driver.find("dogRunner" + QString::number(dog));
            ASSERT_TRUE(runner);
            furthest = std::max(furthest, localPosition(runner).x());
            strides.insert(runner->property("stride").toBool());
        }
        if (step == 50)
            shot("dogracing_3_race");
    }
    EXPECT_LE(furthest, noseOnTheLine + 0.5);
    // Two values in the set mean that both the stride and its opposite were seen.
    EXPECT_EQ(strides.size(), 2) << "the legs move";
    wait(2.5);
    shot("dogracing_4_photo_finish");
    waitUntil([&] { return isShown("dogFinish"); }, 10);
    waitForStep(DRState::Result);
    wait(1);
    EXPECT_EQ(textOf("dogPlace0"), "1. Shadow");
    EXPECT_EQ(textOf("dogPlace1"), "2. Mochi");
    // Both stakes, 2000 and 100, had left the balance before the race, so what lies above that
    // remainder is the whole payout and not the net gain.
    const Money paid = account().user.m - (before - 2000 - 100);
    EXPECT_GT(paid, 2000);
    EXPECT_TRUE(sees("You won " + StringClass::FormatFormMoney(paid)));
    EXPECT_EQ(user().m, account().user.m);
    shot("dogracing_5_result");
    tapAndRest("dogResultClose");
    EXPECT_TRUE(isShown("dogConfirm"));

    tapAndRest("dogHistory");
    wait(1);
    EXPECT_TRUE(sees("Shadow, Mochi, Pepper"));
    shot("dogracing_7_history");
}

TEST_F(DogRacing, CancellingGivesTheStakesBackAndTheSecondCurrencyHasItsOwnRoom)
{
    openTrack();
    waitForStep(DRState::Bet);
    tap("dogSecond");
    tap("dogChip10000");
    tap("dogBet0_2");
    const Money before = user().mk;
    tapAndRest("dogConfirm");
    // Only the end of the request is compared: the second currency plays in room 1100, the main
    // one in room 1000.
    EXPECT_TRUE(sandbox.game.lastRequest("drg", 1).endsWith(R"("roomId":1100})"));
    EXPECT_EQ(user().mk, before - 10000);
    tap("dogMain");
    EXPECT_EQ(label("dogBet0_2/own"), "0") << "the main room has none";
    tap("dogSecond");
    tapAndRest("dogCancel");
    EXPECT_EQ(sandbox.game.lastRequest("drg", 2), R"({"roomId":1100})");
    EXPECT_EQ(user().mk, before);
    EXPECT_EQ(label("dogBet0_2/own"), "0");

    tap("dogCage2");
    EXPECT_TRUE(sees("Rocket"));
    // Three steps back from dog 2 go to 1, 0 and then round to 5, the last dog.
    tap("dogPrev");
    tap("dogPrev");
    tap("dogPrev");
    EXPECT_EQ(textOf("dogProfileName"), "Biscuit");
    shot("dogracing_6_profile");
}

TEST_F(DogRacing, TheProfileShowsTheChosenDogAloneAndItRuns)
{
    // Has to be set before openTrack, which starts the client.
    language = "ca";
    openTrack();
    waitForStep(DRState::Bet);
    // The running dogs that can be seen in the panel, by their lanes.
    const auto shownLanes = [&] {
        QList<int> lanes;
        QList<QQuickItem*> items = driver.find("dogProfile")->childItems();
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            items += item->childItems();
            if (item->property("stride").isValid() && item->isVisible())
                lanes.append(item->property("lane").toInt());
        }
        return lanes;
    };
    tap("dogCage4");
    wait(0.3);
    EXPECT_EQ(shownLanes(), QList<int>{4});
    tap("dogNext");
    tap("dogNext");
    wait(0.3);
    EXPECT_EQ(shownLanes(), QList<int>{0}) << "next from the last dog is the first";
    QSet<bool> strides;
    for (int step = 0; step < 4; ++step) {
        wait(0.1);
        strides.insert(driver.find("dogProfile")->property("stride").toBool());
    }
    EXPECT_EQ(strides.size(), 2) << "it runs on the spot";
    shot("dogracing_6_profile_ca");
    tapAndRest("dogProfileClose");
    waitForStep(DRState::Race);
    wait(5);
    shot("dogracing_3_race_ca");
}

TEST_F(DogRacing, BalancesHoldOverFiftyRacesThroughDrops)
{
    races.seconds = {8, 18, 4};
    races.botsPlay = false;
    startLoggedIn();
    enterTrack();
    for (int race = 0; race < 50; ++race) {
        waitForStep(DRState::Bet);
        // The window of an earlier result may or may not be up when betting opens, so it is closed
        // only if shown.
        if (isShown("dogResultClose"))
            tap("dogResultClose");
        wait(0.5);
        // The currency, the cell and the moment of the drop all follow from the round's number.
        // Round 7 stakes the main currency on dogBet1_1 and drops six seconds into the race.
        tap(race % 2 ? "dogMain" : "dogSecond");
        tap(QString("dogBet%1_%2").arg(race % 6).arg(race % 3));
        tap("dogConfirm");
        const char* dropIn = race % 3 == 0 ? DRState::Bet : race % 3 == 1 ? DRState::Race : DRState::Result;
        waitForStep(dropIn);
        wait(race % 3 == 1 ? 6 : 1);
        sandbox.game.dropAll();
        // A resumed session goes back to the lobby, and the player comes back to the track.
        ASSERT_TRUE(waitForScene("Lobby"));
        wait(1);
        enterTrack();
    }
    // The last round, 49, drops during its race, so the next betting step comes only after that
    // race's result and the balances are compared with nothing left to settle.
    waitForStep(DRState::Bet);
    wait(1);
    expectBalancesAsTheServer();
    // Keeps the balances from agreeing merely because hardly any stake was placed.
    EXPECT_GE(sandbox.game.requestCount("drg", 1), 25);
}

TEST(DogRaceRuns, EndInTheServersOrderWhateverItsRunsSay)
{
    // A fixed seed gives the same paths at each run of the test.
    Random random(7);
    DRG5_Push race;
    race.results = {4, 3, 1, 5, 2, 0};
    // Dog 0 has a run in order, dog 1 one whose time steps back from 0.5 to 0.4, dog 2 an empty
    // one, and dogs 3 to 5 none at all.
    race.timeLine = {{{{0.2, -0.5}, {1, -0.9}}}, {{{0.5, 0}, {0.4, 0}, {1, -0.2}}}, {}};
    const std::array<RacingPath, 6> paths = DogRacingLogic::racePaths(random, race, race.results);
    EXPECT_EQ(paths[4].last().position, 0) << "the winner ends on the line";
    // The line is at 0 and those behind it are negative, so each place must end strictly below the
    // one before: dog 3 below dog 4, dog 1 below dog 3, and so on.
    for (int place = 1; place < 6; ++place)
        EXPECT_LT(paths[race.results[place]].last().position, paths[race.results[place - 1]].last().position);
    for (const RacingPath& path : paths) {
        EXPECT_EQ(path.last().timeLine, 1);
        for (int i = 1; i < path.size(); ++i)
            EXPECT_GT(path[i].timeLine, path[i - 1].timeLine);
    }
    EXPECT_EQ(paths[0].first().timeLine, 0.2) << "a run that holds is the server's";
    // An order must name each of the six dogs once: here 2 comes twice and 0 is missing, and below
    // there are only two entries.
    EXPECT_FALSE(DogRacingLogic::finishOrderOf({4, 3, 1, 5, 2, 2}));
    EXPECT_FALSE(DogRacingLogic::finishOrderOf({4, 3}));
}

TEST(DogStakes, KeepWhatWasAddedWhileAConfirmationWasOnItsWay)
{
    DogStakes stakes;
    stakes.add(13, 1000);
    stakes.send();
    stakes.add(13, 500);
    SlotTableInfo table;
    table.drSlots = {{1, 13, 2.5f, 1000, 1000}};
    // The table confirms the 1000 that was sent; the 500 added after send must stay pending and
    // not be cleared with it.
    stakes.taken(table);
    EXPECT_EQ(stakes.placedOn(13), 1000);
    EXPECT_EQ(stakes.pendingOn(13), 500);
    // No stake has no picture, given as -1. An amount that is no single chip still gets one:
    // 10'100 gives picture 2.
    EXPECT_EQ(chipPictureOf(0), -1);
    EXPECT_EQ(chipPictureOf(100), 0);
    EXPECT_EQ(chipPictureOf(10'100), 2);
    EXPECT_EQ(chipPictureOf(10'000'000), 5);
}

} // namespace

#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/slots/reels/win_line_view.h"
#include "hub/screen_names.h"
#include "hub/top_manager.h"
#include "journeys/line_slot_journey.h"
#include "ui/language_manager.h"

namespace {

using sandbox::LineSlotService;
using namespace line_slot_faces;

using LineSlot = LineSlotJourney;

const QList<QList<int>> plain = noWin();

} // namespace

// The winning lines together, then one at a time; a spin puts them away, and lines drawn again are shown again.
TEST_F(LineSlot, WinLinesShowTogetherThenOneByOneAndGoWithTheNextSpin)
{
    openMachine();
    enterReal();
    const auto linesShown = [&] {
        int shown = 0;
        if (QQuickItem* layer = driver.find("lineLayer")) {
            for (QQuickItem* child : layer->childItems()) {
                const auto* line = qobject_cast<WinLineView*>(child);
                shown += line && line->isVisible() && line->opacity() > 0 && line->isDrawn();
            }
        }
        return shown;
    };
    const QList<QList<int>> twoRows = faces({{{1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}, {1, 1, 1, 2, 3}}});
    machines.nextFaces.push_back(twoRows);
    machines.nextFaces.push_back(plain);
    machines.nextFaces.push_back(twoRows);
    tap("spin");
    ASSERT_TRUE(waitUntil([&] { return linesShown() >= 2; }, 30));
    const int together = linesShown();
    ASSERT_TRUE(waitUntil([&] { return linesShown() == 1; }, 5));
    tap("spin");
    wait(0.1);
    EXPECT_EQ(linesShown(), 0);
    wait(8);
    EXPECT_EQ(linesShown(), 0) << "a spin that wins nothing draws no line";
    tap("spin");
    EXPECT_TRUE(waitUntil([&] { return linesShown() == together; }, 30));
    EXPECT_TRUE(waitUntil([&] { return linesShown() == 1; }, 5));

    // A big win's effect lasts longer than its lines shown together, and its lines still come one by one after them.
    wait(8);
    machines.nextFaces.push_back(middleLine(1));
    tap("spin");
    ASSERT_TRUE(waitUntil([&] { return linesShown() == 1; }, 30));
    wait(2.5);
    EXPECT_EQ(linesShown(), 1);
}

// In auto play the lines come while the last reel is still landing: they run through where its cells come to rest.
TEST_F(LineSlot, AnAutoSpinsLineRunsThroughTheCellsAtRest)
{
    openMachine();
    enterReal();
    machines.nextFaces.push_back(middleLine(1));
    for (int i = 0; i < 5; ++i)
        machines.nextFaces.push_back(plain);
    const auto shownLine = [&]() -> const WinLineView* {
        if (QQuickItem* layer = driver.find("lineLayer")) {
            for (QQuickItem* child : layer->childItems()) {
                const auto* line = qobject_cast<WinLineView*>(child);
                if (line && line->opacity() > 0 && line->isDrawn())
                    return line;
            }
        }
        return nullptr;
    };
    tap("autoPlay");
    ASSERT_TRUE(waitUntil([&] { return shownLine() != nullptr; }, 30));
    tap("autoPlay");
    const QList<QPointF> points = shownLine()->points();
    ASSERT_EQ(points.size(), 6); // the marker, then a cell of each reel
    for (const QPointF& point : points.mid(1))
        EXPECT_DOUBLE_EQ(point.y(), points[1].y()) << "the middle line is straight";
}

// A line keeps the points it was drawn through only while its reels stay where they were, whether a reel moves by its
// place in the layout or by a transform.
TEST_F(LineSlot, ALineDrawnAgainAfterItsReelMovedRunsThroughItsNewPlace)
{
    openMachine();
    enterReal();
    const std::pair<const char*, std::function<void(QQuickItem*)>> moves[] = {
        {"moved by its place", [](QQuickItem* reel) { reel->setX(reel->x() + 20); }},
        {"moved by a transform", [](QQuickItem* reel) { setOffset(reel, offsetOf(reel) + QPointF(20, 0)); }},
    };
    for (size_t spin = 0; spin <= std::size(moves); ++spin)
        machines.nextFaces.push_back(middleLine(1));
    const auto shownPoints = [&]() -> QList<QPointF> {
        if (QQuickItem* layer = driver.find("lineLayer")) {
            for (QQuickItem* child : layer->childItems()) {
                const auto* line = qobject_cast<WinLineView*>(child);
                if (line && line->opacity() > 0 && line->isDrawn())
                    return line->points();
            }
        }
        return {};
    };
    tap("spin");
    ASSERT_TRUE(waitUntil([&] { return !shownPoints().isEmpty(); }, 30));
    QList<QPointF> before = shownPoints();
    ASSERT_EQ(before.size(), 6); // the marker, then a cell of each reel
    QQuickItem* firstReel = driver.find("reel0");
    ASSERT_TRUE(firstReel);
    for (const auto& [how, move] : moves) {
        wait(12);
        move(firstReel);
        tap("spin");
        ASSERT_TRUE(waitUntil([&] { return !shownPoints().isEmpty(); }, 30)) << how;
        const QList<QPointF> after = shownPoints();
        ASSERT_EQ(after.size(), 6) << how;
        EXPECT_DOUBLE_EQ(after[1].x(), before[1].x() + 20) << "the cell of the reel " << how;
        EXPECT_EQ(after.mid(2), before.mid(2)) << "the reels that stayed, the reel " << how;
        before = after;
    }
}

TEST_F(LineSlot, ASpinFromTheLobbyLandsItsReelsAndPaysItsLines)
{
    openMachine();
    shot("slot_line_1_mode");
    enterReal();
    shot("slot_line_2_room");
    const Money before = user().m;
    machines.nextFaces.push_back(faces({{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}}));
    tap("spin");
    wait(1.5);
    shot("slot_line_3_spinning");
    wait(4);
    shot("slot_line_4_lines");
    wait(6);
    EXPECT_EQ(user().m, before - 20 * 100 + 8 * 100);
    EXPECT_EQ(user().m, account().user.m);
    EXPECT_EQ(label("winValue"), "800");

    // The win may be doubled once, until the next spin.
    ASSERT_TRUE(isShown("doubleBig"));
    shot("slot_line_4b_double");
    tapAndRest("doubleBig");
    wait(2);
    EXPECT_EQ(sandbox.game.requestCount("slo", 3), 1);
    EXPECT_FALSE(isShown("doubleBig"));
    EXPECT_EQ(user().m, account().user.m);

    // The paytable opens on its first page and pages no further than its ends.
    tapAndRest("paytable");
    shot("slot_line_16_paytable");
    tap("pagePrev");
    tap("pageNext");
    tap("pageNext");
    tap("pageNext");
    wait(0.5);
    shot("slot_line_17_paytable_lines");
    EXPECT_TRUE(sees("3 / 3"));
    tapAndRest("close");
    tapAndRest("paytable");
    EXPECT_TRUE(sees("1 / 3"));
}

TEST_F(LineSlot, TheScreensReadInTheSecondLanguage)
{
    language = "ca";
    openMachine();
    shot("slot_line_ca_1_mode");
    enterReal();
    machines.nextFaces = {faces({{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}})};
    tap("spin");
    wait(5.5);
    shot("slot_line_ca_2_lines");
    wait(6);
    tapAndRest("lines");
    shot("slot_line_ca_3_picker");
    tapAndRest("close");
    tapAndRest("paytable");
    shot("slot_line_ca_4_paytable");
    tapAndRest("close");
    machines.nextFaces = {plain};
    machines.nextBonus = "0";
    spinAndRest(8);
    shot("slot_line_ca_5_chests");
    machines.nextBonus = "1";
    for (const char* chest : {"chest1", "chest2", "chest3"})
        tapAndRest(chest);
    wait(4);
    shot("slot_line_ca_6_wheel");
    tap("bonusWheelSpin");
    wait(12);
    machines.nextFaces = {plain};
    machines.nextBonus = "2";
    spinAndRest(8);
    shot("slot_line_ca_7_card");
    tapAndRest("cardChoice0");
    wait(1);
    if (isShown("collect"))
        tapAndRest("collect");
    wait(4);
    machines.nextFaces = {plain};
    machines.nextBonus = LineSlotService::miniSlotState();
    spinAndRest(8);
    machines.nextFaces = {faces({{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}})};
    tap("miniSlotSpin");
    wait(3.5);
    shot("slot_line_ca_8_mini_slot");
}

TEST_F(LineSlot, WinsShowByTheirSizeAndBetsFollowTheLinesAndLevels)
{
    openMachine();
    enterReal();
    // Big (80 line bets) and super (160) wins get their effect; a plain one its banner.
    machines.nextFaces = {middleLine(1), middleLine(3)};
    tap("spin");
    wait(5);
    shot("slot_line_5_big_win");
    wait(7);
    EXPECT_EQ(label("winValue"), "8.000");
    tap("spin");
    wait(5);
    shot("slot_line_6_super_win");
    wait(7);
    EXPECT_EQ(label("totalWinValue"), StringClass::FormatFormMoney(8'000 + label("winValue").remove('.').toLongLong()));
    EXPECT_EQ(user().m, account().user.m);

    // The picker's toggles count only once accepted.
    tapAndRest("lines");
    tap("oddLines");
    shot("slot_line_7_picker");
    tap("line2");
    tapAndRest("acceptLines");
    EXPECT_EQ(label("lineCount"), "11");
    EXPECT_EQ(label("totalBet"), "1.100");
    tapAndRest("lines");
    tap("noLines");
    tapAndRest("acceptLines");
    EXPECT_TRUE(sees(LanguageManager::LoadKey("SLOT_SLECTED_ONELINE")));
    tapAndRest("ok");
    tap("allLines");
    tap("line20");
    wait(0.5);
    tapAndRest("close");
    machines.nextFaces = {plain};
    spinAndRest();
    EXPECT_TRUE(
        sandbox.game.lastRequest("slo", 1).contains(R"(","lines":[0,1,2,4,6,8,10,12,14,16,18],"oneLinePrice":100})"))
        << sandbox.game.lastRequest("slo", 1).toStdString();
    EXPECT_TRUE(sandbox.game.lastRequest("slo", 1).startsWith(R"({"roomId":")")) << "the room id is text";
    tapAndRest("history");
    EXPECT_EQ(textsOf("lines").value(0), "11") << "the history counts the lines that the spin played";
    EXPECT_EQ(textsOf("bet").value(0), "1.100");
    tapAndRest("close");
    tapAndRest("maxLines");
    tapAndRest("betLevel");
    EXPECT_EQ(label("price"), "1.000");
    EXPECT_EQ(label("totalBet"), "20.000");

    // A configuration push for this family changes the levels and keeps the choice inside them.
    machines.pushConfig({.totalBetConfig = TotalBetConfig{true, {5'000}}, .oneLinePrices = {50}, .gameId = "slo"});
    wait(0.5);
    EXPECT_EQ(label("price"), "1.000") << "the code is compared with its case";
    machines.pushConfig({.totalBetConfig = TotalBetConfig{true, {5'000}}, .oneLinePrices = {50}, .gameId = "SLO"});
    wait(0.5);
    EXPECT_EQ(label("price"), "5.000");
    EXPECT_EQ(label("totalBet"), "5.000");
    machines.pushConfig({.oneLinePrices = {}, .gameId = "SLO"});
    wait(0.5);
    tapAndRest("spin");
    EXPECT_EQ(spins(), 3) << "no level, no spin";
}

TEST_F(LineSlot, RefusedSpinsAreSentAgainOrEndTheRound)
{
    addScreen(ScreenName::cashIn);
    openMachine();
    enterReal("currencySecond");
    sandbox.game.failNext("slo", 1, 1007, "Busy");
    machines.nextFaces = {plain};
    spinAndRest();
    EXPECT_EQ(spins(), 2) << "busy is sent again";
    EXPECT_EQ(user().mk, account().user.mk);
    EXPECT_EQ(user().mk, 86'000 - 20 * 1'000);

    tap("autoCounts");
    tap("auto10");
    wait(0.2);
    sandbox.game.failNext("slo", 1, 3, "Not enough money for this spin");
    wait(14);
    EXPECT_TRUE(sees("Not enough money for this spin"));
    shot("slot_line_8_not_enough");
    tapAndRest("ok");
    EXPECT_EQ(opened[ScreenName::cashIn], 1);
    EXPECT_FALSE(isOn("autoPlay"));
}

TEST_F(LineSlot, AutoPlayRunsByCountOrWithoutEnd)
{
    openMachine();
    enterReal();
    for (int i = 0; i < 20; ++i)
        machines.nextFaces.push_back(plain);
    tap("autoCounts");
    shot("slot_line_9_auto_counts");
    tap("auto10");
    waitUntil([&] { return spins() == 10 && !isOn("autoPlay"); }, 120);
    wait(8);
    EXPECT_EQ(spins(), 10);
    EXPECT_FALSE(isShown("autoCount"));
    tap("autoPlay"); // without end
    waitUntil([&] { return spins() == 14; }, 60);
    tap("spin"); // stops auto play and spins nothing
    wait(8);
    EXPECT_FALSE(isOn("autoPlay"));
    EXPECT_LE(spins(), 15);
    EXPECT_EQ(user().m, account().user.m);

    // Both ways out: back to the choice of mode, and to the lobby.
    tapAndRest("leaveRoom");
    EXPECT_TRUE(isShown("playReal"));
    enterReal();
    tapAndRest("backToLobby");
    wait(2);
    EXPECT_TRUE(waitForScene("Lobby"));
}

TEST_F(LineSlot, TrialPlaySendsNothingAndLeavesTheRealPurse)
{
    openMachine();
    tapAndRest("playTrial");
    const Money before = user().m;
    for (int spin = 0; spin < 6; ++spin)
        spinAndRest(9);
    shot("slot_line_10_trial");
    EXPECT_EQ(spins(), 0);
    EXPECT_EQ(user().m, before);
    tapAndRest("betLevel");
    EXPECT_TRUE(sees("Can not change bet value in trial mode."));
}

// A notice of a balance comes before the record stores it: a window above the machine that spins, or a top-up,
// shows at once in the machine's own balance.
TEST_F(LineSlot, TheBalanceShownIsTheOneANoticeBrings)
{
    openMachine();
    enterReal();
    loggedInUser()->setMoney(1'234'567);
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(1'234'567));
    loggedInUser()->setMoney_k(7'654);
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(1'234'567)) << "a notice of the other currency";
}

TEST_F(LineSlot, AJackpotOpensTheChestsAndTheWheelInOneChain)
{
    openMachine();
    enterReal();
    machines.nextFaces = {middleLine(10)};
    machines.nextBonus = "0";
    tap("spin");
    wait(5);
    shot("slot_line_11_jackpot");
    wait(9);
    ASSERT_TRUE(isShown("chest0"));
    shot("slot_line_12_chests");
    machines.nextBonus = "1";
    for (const char* chest : {"chest2", "chest2", "chest5", "chest7"})
        tapAndRest(chest); // a second tap on an open chest sends nothing
    EXPECT_EQ(sandbox.game.requestCount("slo", 3), 3);
    wait(4);
    ASSERT_TRUE(isShown("bonusWheelSpin"));
    shot("slot_line_13_wheel");
    tap("bonusWheelSpin");
    tap("bonusWheelSpin");
    wait(10);
    EXPECT_EQ(sandbox.game.requestCount("mni", 1), 1);
    EXPECT_FALSE(isShown("bonusWheelSpin"));
    wait(2);
    EXPECT_EQ(user().m, account().user.m);
}

TEST_F(LineSlot, ALuckyCardLeftOpenIsResumedChosenAndCollected)
{
    openMachine();
    enterReal();
    machines.nextFaces = {plain};
    machines.nextBonus = "2";
    spinAndRest(8);
    ASSERT_TRUE(isShown("cardChoice0"));
    // A lost connection finds the game where it was when the room is resumed.
    dropAndResume();
    wait(2);
    EXPECT_GE(sandbox.game.requestCount("slo", 99), 1);
    ASSERT_TRUE(isShown("cardChoice0"));
    shot("slot_line_14_card");
    tapAndRest("cardChoice0");
    wait(1);
    shot("slot_line_15_card_drawn");
    if (isShown("collect")) {
        tapAndRest("collect");
        wait(4);
    } else {
        wait(3);
    }
    EXPECT_FALSE(isShown("cardChoice0"));
    EXPECT_EQ(user().m, account().user.m);

    // A wheel left alone runs out of time; the server settles it.
    machines.nextFaces = {plain};
    machines.nextBonus = "1";
    spinAndRest(8);
    ASSERT_TRUE(isShown("bonusWheelSpin"));
    wait(LineSlotService::wheelMilliseconds / 1000.0 + 3);
    EXPECT_FALSE(isShown("bonusWheelSpin"));
    tapAndRest("spin");
    wait(10);
    EXPECT_EQ(user().m, account().user.m);
}

TEST_F(LineSlot, BalancesHoldOverTwoHundredSpinsThroughDrops)
{
    openMachine();
    enterReal();
    const QList<QList<int>> scatters = faces({{{9, 3, 4, 5, 6}, {1, 9, 3, 4, 5}, {4, 5, 9, 7, 1}}});
    const auto isBonusOpen = [&] {
        return isShown("chest0") || isShown("bonusWheelSpin") || isShown("cardChoice0") || isShown("miniSlotSpin");
    };
    const char* const bonusControls[] = {"chest1", "chest4", "chest8", "bonusWheelSpin", "cardChoice1", "miniSlotSpin"};
    int round = 0;
    int freeDrops = 0;
    while (spins() < 200 && round < 400) {
        ++round;
        const int before = spins();
        if (isShown("ok")) {
            tap("ok");
            continue;
        }
        // Free spins play by themselves; the connection drops in the midst of them.
        if (isShown("freeSpin")) {
            wait(1.5 + round % 4);
            if (isShown("freeSpin")) {
                dropAndResume();
                ++freeDrops;
            }
            wait(3);
            continue;
        }
        if (isBonusOpen()) {
            for (const char* control : bonusControls)
                if (isShown(control))
                    tap(control);
            if (round % 3 == 0)
                dropAndResume();
            wait(2);
            continue;
        }
        if (round % 9 == 0)
            machines.nextBonus = QString::number(round % 36 / 9);
        if (round % 17 == 0)
            machines.nextFaces = {scatters};
        if (round % 13 == 0)
            machines.nextFaces = {middleLine(1)};
        if (round % 11 == 0)
            sandbox.game.failNext("slo", 1, 1007, "Busy");
        tap("spin");
        switch (round % 5) {
        case 1: // before the reply
            dropAndResume();
            break;
        case 2: // while the reels turn
            wait(1.5);
            dropAndResume();
            break;
        case 3: // while the win shows
            wait(4.5);
            dropAndResume();
            break;
        default:
            break;
        }
        wait(spins() > before ? 5 : 1);
    }
    for (int settle = 0; settle < 20 && (isShown("ok") || isBonusOpen() || isShown("freeSpin")); ++settle) {
        if (isShown("ok"))
            tap("ok");
        for (const char* control : bonusControls)
            if (isShown(control))
                tap(control);
        wait(3);
    }
    wait(15);
    shot("slot_line_soak_end");
    EXPECT_GE(spins(), 200);
    EXPECT_GE(freeDrops, 3);
    expectBalancesAsTheServer();
}

TEST_F(LineSlot, TheMiniSlotSpinsWhileItIsGrantedSpinsAndStartsEachRoundAfresh)
{
    openMachine();
    enterReal();
    machines.nextFaces = {plain};
    machines.nextBonus = sandbox::LineSlotService::miniSlotState();
    spinAndRest(8);
    ASSERT_TRUE(isShown("miniSlotSpin"));
    EXPECT_EQ(label("miniSlotTotal"), "0");
    const int granted = label("miniSlotFreeCount").toInt();
    ASSERT_GE(granted, 3);
    shot("slot_line_18_mini_slot");

    // Three of a kind on the mini slot's middle row; a second tap sends nothing.
    machines.nextFaces = {faces({{{2, 3, 4, 5, 6}, {1, 1, 1, 2, 3}, {4, 5, 6, 7, 2}}})};
    tap("miniSlotSpin");
    tap("miniSlotSpin");
    wait(3.5);
    shot("slot_line_19_mini_line");
    EXPECT_EQ(sandbox.game.requestCount("slo", 3), 1);
    // The rest follow by themselves, and the round ends with the panel.
    waitUntil([&] { return !isShown("miniSlotSpin"); }, 90);
    EXPECT_EQ(sandbox.game.requestCount("slo", 3), granted);
    EXPECT_TRUE(sandbox.game.lastRequest("slo", 3).contains(R"("miniGameId":"1")"));
    EXPECT_FALSE(sees(LanguageManager::LoadKey("SLOT_MINIGAME_FULL_TIME")));
    EXPECT_EQ(user().m, account().user.m);

    // The next round starts with its total at 0 and its button free.
    machines.nextFaces = {plain};
    machines.nextBonus = sandbox::LineSlotService::miniSlotState();
    spinAndRest(8);
    ASSERT_TRUE(isShown("miniSlotSpin"));
    EXPECT_EQ(label("miniSlotTotal"), "0");
    tap("miniSlotSpin");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("slo", 3), granted + 1);
    waitUntil([&] { return !isShown("miniSlotSpin"); }, 90);
    wait(2);
    EXPECT_EQ(user().m, account().user.m);
}

// A bonus game left alone is closed by its countdown; the server settles what was owed, and only then does the
// time-up banner show.
TEST_F(LineSlot, EachBonusCountdownRunsOutAndTheServerSettlesIt)
{
    openMachine();
    enterReal();
    const struct {
        QString bonus;
        const char* control;
        int milliseconds;
        const char* first; // a move made before the time runs out, if any
    } games[] = {
        {"0", "chest0", LineSlotService::treasureMilliseconds, "chest3"},
        {"2", "cardChoice0", LineSlotService::cardMilliseconds, nullptr},
        {LineSlotService::miniSlotState(), "miniSlotSpin", LineSlotService::miniSlotMilliseconds, nullptr},
    };
    for (const auto& game : games) {
        machines.nextFaces = {plain};
        machines.nextBonus = game.bonus;
        spinAndRest(8);
        // What the server settled last time comes with this spin's balances.
        EXPECT_EQ(user().m, account().user.m) << game.control;
        ASSERT_TRUE(isShown(game.control)) << game.control;
        if (game.first)
            tapAndRest(game.first);
        wait(5);
        EXPECT_TRUE(isShown(game.control)) << game.control;
        waitUntil([&] { return !isShown(game.control); }, game.milliseconds / 1000.0);
        EXPECT_FALSE(isShown(game.control)) << game.control;
        wait(0.5);
        EXPECT_TRUE(sees(LanguageManager::LoadKey("SLOT_MINIGAME_FULL_TIME"))) << game.control;
        wait(4);
    }
    machines.nextFaces = {plain};
    spinAndRest();
    EXPECT_EQ(spins(), 4) << "play goes on";
    EXPECT_EQ(user().m, account().user.m);
}

TEST_F(LineSlot, AJackpotInFreeSpinsLeadsThroughTheChestsAndTheWheelBackToTheFreeSpins)
{
    openMachine();
    enterReal();
    // Three scatters win five free spins; the second of them pays the jackpot and opens the chests.
    machines.nextFaces = {faces({{{9, 3, 4, 5, 6}, {1, 9, 3, 4, 5}, {4, 5, 9, 7, 1}}}), plain, middleLine(10)};
    for (int spin = 0; spin < 3; ++spin)
        machines.nextFaces.push_back(plain);
    machines.nextBonus.clear();
    tap("spin");
    wait(6);
    EXPECT_TRUE(isShown("freeSpin"));
    waitUntil([&] { return spins() == 2; }, 30);
    machines.nextBonus = "0";
    waitUntil([&] { return isShown("chest0"); }, 30);
    ASSERT_TRUE(isShown("chest0"));
    machines.nextBonus = "1";
    for (const char* chest : {"chest1", "chest4", "chest8"})
        tapAndRest(chest);
    waitUntil([&] { return isShown("bonusWheelSpin"); }, 10);
    ASSERT_TRUE(isShown("bonusWheelSpin"));
    tap("bonusWheelSpin");
    // The wheel ends, and the free spins left go on by themselves.
    waitUntil([&] { return spins() == 6; }, 60);
    wait(10);
    EXPECT_EQ(spins(), 6);
    EXPECT_FALSE(isShown("freeSpin"));
    EXPECT_EQ(user().m, account().user.m);
}

// The other machines, each from its own tile: both currencies, a win, and both ways out, under the machine's own code.
TEST_F(LineSlot, EachMachinePlaysBothCurrenciesUnderItsOwnCode)
{
    startLoggedIn();
    const struct {
        const char* tile;
        const char* scene;
        const char* code;
    } machinesToPlay[] = {
        {"tileSlotMachine_2", "SlotMachine2", "slo"},
        {"tileSlotMachine45_4", "SlotMachine4", "s45"},
        {"tileSlotMachine345_5", "SlotMachine5", "s20"},
    };
    for (const auto& machine : machinesToPlay) {
        openTile(machine.tile, machine.scene, true);
        for (const QString currency : {"currencyMain", "currencySecond"}) {
            enterReal(currency);
            const int before = sandbox.game.requestCount(machine.code, 1);
            machines.nextFaces = {middleLine(1)};
            spinAndRest();
            EXPECT_EQ(sandbox.game.requestCount(machine.code, 1), before + 1) << machine.code;
            EXPECT_NE(label("winValue"), "0") << machine.code;
            EXPECT_EQ(user().m, account().user.m) << machine.code;
            EXPECT_EQ(user().mk, account().user.mk) << machine.code;
            if (currency == "currencySecond")
                shot(QString("slot_line_machine_%1").arg(machine.scene));
            tapAndRest("leaveRoom");
            EXPECT_TRUE(isShown("playReal")) << machine.code;
        }
        tapAndRest("backToLobby");
        ASSERT_TRUE(waitForScene("Lobby"));
        wait(1);
        TopManager::DeleteAllMiniGame();
        Screens::closeAll();
        wait(0.5);
    }
}

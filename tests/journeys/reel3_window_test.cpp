#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/widgets/label.h"
#include "games/slots/reel3/collective_view.h"
#include "games/slots/reel3/slot33_main_view.h"
#include "hub/top_manager.h"
#include "journeys/line_slot_journey.h"
#include "sandbox/services/pot_service.h"
#include "sandbox/services/reel3_service.h"
#include "ui/theme_color.h"

namespace {

using sandbox::Reel3Service;

struct Reel3Windows : LineSlotJourney {
    // The first by its tile; the others lie under the windows already open, and come from the hub.
    void openWindow(GameEnum game, int index, const QString& window)
    {
        TopManager::ShowGameByGameId(game, index);
        ASSERT_TRUE(waitFor(window));
        wait(1);
    }
    QString text(const QString& path)
    {
        const auto* item = qobject_cast<Label*>(driver.find(path));
        return item ? item->text() : "(not shown)";
    }
    Reel3Service& reel3 = sandbox.service<Reel3Service>();
};

} // namespace

TEST_F(Reel3Windows, FourRoomsSpinSideBySideOverALineMachine)
{
    startLoggedIn();
    tapAndRest("tileSlot33_1"); // its download
    tapAndRest("tileSlot33_1");
    ASSERT_TRUE(waitFor("windowSL3_1"));
    drag("windowSL3_1/titleBar", -260, -110);
    openWindow(GameEnum::Slot33, 2, "windowSL3_2");
    drag("windowSL3_2/titleBar", 260, -110);
    openWindow(GameEnum::S34, 1, "windowS34_1");
    drag("windowS34_1/titleBar", -260, 110);
    openWindow(GameEnum::S3W, 1, "windowS3W_1");
    drag("windowS3W_1/titleBar", 260, 110);
    wait(Reel3Service::stepSeconds);
    shot("slot_reel3_1_windows");
    EXPECT_TRUE(text("windowSL3_1/s3Round").startsWith("#"));
    EXPECT_TRUE(text("windowS34_1/s3Round").startsWith("#"));
    // Each window goes by its tile's name.
    EXPECT_EQ(text("windowSL3_2/title"), "Mini Slot 2");
    EXPECT_EQ(text("windowS34_1/title"), "Gem Slot");

    // The top window spins; its pot and balance follow the sandbox.
    reel3.nextFaces = {{{10, 10, 10}, {1, 2, 3}, {4, 5, 0}}, {{10, 10, 10}, {1, 2, 3}, {4, 5, 0}}};
    tap("windowS3W_1/s3Spin");
    wait(6);
    EXPECT_EQ(sandbox.game.requestCount("s3w", 1), 1);
    EXPECT_EQ(user().m, account().user.m);
    shot("slot_reel3_2_spun");
    tapAndRest("windowS3W_1/s3History");
    EXPECT_EQ(textsOf("lines").value(0), QString::number(Reel3Service::lineCount)) << "the history counts the lines";
    tapAndRest("close");

    // Closed mid-spin and opened again: the spin still pays, and the window enters again.
    tap("windowS3W_1/s3Spin");
    wait(0.5);
    tap("windowS3W_1/close");
    wait(8);
    EXPECT_EQ(user().m, account().user.m);
    openWindow(GameEnum::S3W, 1, "windowS3W_1");
    EXPECT_GE(sandbox.game.requestCount("s3w", 0), 2);
}

TEST_F(Reel3Windows, TheWindowsReadInTheSecondLanguage)
{
    language = "ca";
    startLoggedIn();
    tapAndRest("tileS34_1"); // its download
    tapAndRest("tileS34_1");
    ASSERT_TRUE(waitFor("windowS34_1"));
    reel3.nextFaces = {{{10, 10, 10}, {10, 10, 10}, {10, 10, 10}}, {{10, 1, 2}, {3, 4, 5}, {6, 0, 1}}};
    tap("windowS34_1/s3Spin");
    wait(2.6);
    shot("slot_reel3_ca_3_flight");
    wait(6);
    tap("windowS34_1/s3Spin");
    waitUntil([&] { return sees("🎉"); }, 6);
    shot("slot_reel3_ca_4_meter_full");
    wait(CollectiveView::effectTime + 2);
    tap("windowS34_1/s3AutoCounts");
    wait(0.5);
    shot("slot_reel3_ca_1_auto_counts");
    tap("windowS34_1/s3Auto10");
    wait(4);
    shot("slot_reel3_ca_2_spinning");
    tap("windowS34_1/s3StopAuto");
    wait(8);
    EXPECT_EQ(user().m, account().user.m);
}

TEST_F(Reel3Windows, RoomsOfOneFamilyKeepTheirOwnRoundsAndPotsAndTheMetersFillFromTheReels)
{
    // Over a line machine in play.
    openMachine();
    enterReal();
    openWindow(GameEnum::Slot33, 1, "windowSL3_1");
    drag("windowSL3_1/titleBar", -260, -110);
    openWindow(GameEnum::Slot33, 2, "windowSL3_2");
    drag("windowSL3_2/titleBar", 260, -110);
    wait(Reel3Service::stepSeconds + 0.5);
    // One push serves the family; each window shows the rounds of its own room.
    EXPECT_EQ(text("windowSL3_1/s3Round"), "#" + reel3.roundOf("SL3", 1).right(5));
    EXPECT_EQ(text("windowSL3_2/s3Round"), "#" + reel3.roundOf("SL3", 2).right(5));
    EXPECT_NE(text("windowSL3_1/s3Round"), text("windowSL3_2/s3Round"));

    const QString firstPot = text("windowSL3_1/s3Pot");
    const QString secondPot = text("windowSL3_2/s3Pot");
    tap("windowSL3_2/s3Spin");
    wait(6 + sandbox::PotService::pushInterval);
    EXPECT_EQ(sandbox.game.requestCount("sl3", 1), 1);
    EXPECT_EQ(text("windowSL3_1/s3Pot"), firstPot);
    EXPECT_NE(text("windowSL3_2/s3Pot"), secondPot);

    openWindow(GameEnum::S34, 1, "windowS34_1");
    drag("windowS34_1/titleBar", 0, 120);

    // Two rubies and a sapphire fly to their meters once the reels have landed.
    const auto meter = [&](int index) {
        return qobject_cast<CollectiveView*>(driver.find("windowS34_1/s3Meter" + QString::number(index)));
    };
    const auto inFlight = [&] {
        int flying = 0;
        if (QQuickItem* layer = driver.find("windowS34_1/s3Flights"))
            for (QQuickItem* item : layer->childItems())
                flying += item->isVisible() ? 1 : 0;
        return flying;
    };
    // What the player sees: the icons drawn in gold.
    const std::function<int(const QQuickItem*)> goldIn = [&](const QQuickItem* item) {
        int gold =
            item->objectName().startsWith("icon") && item->property("color").value<QColor>() == themeColor("gold");
        for (const QQuickItem* child : item->childItems())
            gold += goldIn(child);
        return gold;
    };
    const auto goldIcons = [&](int index) { return goldIn(meter(index)); };
    ASSERT_TRUE(meter(0) && meter(1));
    reel3.nextFaces = {{{10, 1, 2}, {3, 10, 4}, {11, 5, 6}}};
    tap("windowS34_1/s3Spin");
    wait(2.4);
    EXPECT_GE(inFlight(), 1);
    shot("slot_reel3_3_collect_flight");
    wait(4);
    EXPECT_EQ(inFlight(), 0);
    EXPECT_EQ(meter(0)->litCount(), 2);
    EXPECT_EQ(meter(1)->litCount(), 1);
    EXPECT_EQ(meter(2)->litCount(), 0);
    EXPECT_EQ(goldIcons(0), 2);
    EXPECT_EQ(goldIcons(1), 1);

    // Eight more fill the ruby meter: it shows its reward, then starts again.
    reel3.nextFaces = {{{10, 10, 10}, {10, 10, 10}, {10, 10, 1}}};
    tap("windowS34_1/s3Spin");
    waitUntil([&] { return meter(0)->isFull(); }, 6);
    ASSERT_TRUE(meter(0)->isFull());
    EXPECT_EQ(meter(0)->receivedMoney(), "+" + StringClass::FormatFormMoney(Reel3Service::rewards()[0][0]));
    shot("slot_reel3_4_meter_full");
    wait(CollectiveView::effectTime + 4);
    EXPECT_FALSE(meter(0)->isFull());
    EXPECT_EQ(meter(0)->litCount(), 0);
    EXPECT_EQ(goldIcons(0), 0);
    EXPECT_EQ(user().m, account().user.m);

    // Hidden while items fly: they are gone, and the meter shows what the server counts.
    reel3.nextFaces = {{{11, 1, 2}, {3, 11, 4}, {11, 5, 6}}};
    tap("windowS34_1/s3Spin");
    wait(2.4);
    EXPECT_GE(inFlight(), 1);
    tap("windowS34_1/close");
    wait(5);
    openWindow(GameEnum::S34, 1, "windowS34_1");
    EXPECT_EQ(inFlight(), 0);
    EXPECT_EQ(meter(1)->litCount(), 4);
    EXPECT_EQ(user().m, account().user.m);
}

// A win line lights its cells while it shows; a spin that starts meanwhile puts them out, though the line's own end
// does not come.
TEST_F(Reel3Windows, AWinLinesCellsGoOutWhenTheNextSpinStarts)
{
    openMachine();
    enterReal();
    openWindow(GameEnum::Slot33, 1, "windowSL3_1");
    Slot33MainView* window = nullptr;
    for (QQuickItem* item = driver.find("windowSL3_1/s3Reel0"); item && !window; item = item->parentItem())
        window = qobject_cast<Slot33MainView*>(item);
    ASSERT_TRUE(window);
    const auto lit = [&] {
        int cells = 0;
        for (int reel = 0; reel < 3; ++reel)
            for (int cell = 0; cell < 3; ++cell)
                cells += window->reel(reel)->cell(cell)->isHighlighted() ? 1 : 0;
        return cells;
    };
    // Every line wins, and they show one after another, longer than the spin takes to end.
    reel3.nextFaces = {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{1, 2, 3}, {4, 5, 6}, {2, 3, 4}}};
    tap("windowSL3_1/s3Spin");
    ASSERT_TRUE(waitUntil([&] { return lit() > 0; }, 6));
    EXPECT_EQ(lit(), 3);
    ASSERT_TRUE(waitUntil([&] { return !window->isSpinning(); }, 10));
    EXPECT_EQ(lit(), 3);
    tap("windowSL3_1/s3Spin");
    EXPECT_EQ(sandbox.game.requestCount("sl3", 1), 2);
    EXPECT_EQ(lit(), 0);
    wait(6);
    EXPECT_EQ(lit(), 0);
}

#include "config/client_configs.h"
#include "engine/widgets/label.h"
#include "hub/top_manager.h"
#include "journeys/line_slot_journey.h"
#include "sandbox/services/reel3_service.h"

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

    // The top window spins; its pot and balance follow the sandbox.
    reel3.nextFaces = {{{10, 10, 10}, {1, 2, 3}, {4, 5, 0}}, {{10, 10, 10}, {1, 2, 3}, {4, 5, 0}}};
    tap("windowS3W_1/s3Spin");
    wait(6);
    EXPECT_EQ(sandbox.game.requestCount("s3w", 1), 1);
    EXPECT_EQ(user().m, account().user.m);
    shot("slot_reel3_2_spun");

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

#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/widgets/label.h"
#include "games/bautom/bcc_main_view.h"
#include "hub/top_manager.h"
#include "sandbox/services/bau_tom_service.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

namespace {

using sandbox::BauTomService;

struct BauTom : Journey {
    // With no bots betting, at the start of a betting step.
    void sitDown()
    {
        table.botsPlay = false;
        startLoggedIn();
        openFromTile();
        waitForStep(bcc::Step::idle);
        waitForStep(bcc::Step::betting);
    }
    void openFromTile()
    {
        tapAndRest("tileBCC"); // its download
        wait(2);
        if (SceneManager::activeName() != BCCMainView::sceneName)
            tapAndRest("tileBCC");
        ASSERT_TRUE(waitForScene(BCCMainView::sceneName));
        wait(1);
        // What the lobby opened by itself floats over the scene.
        TopManager::DeleteAllMiniGame();
        Screens::closeAll();
        wait(0.5);
    }
    // Until the server is in that step and the client has heard of it.
    void waitForStep(int index)
    {
        waitUntil([&] { return table.stepIndex() == index; }, 60);
        frames(5);
    }
    QString label(const QString& path)
    {
        const auto* item = qobject_cast<Label*>(driver.find(path));
        return item && item->isVisible() ? item->text() : "(not shown)";
    }
    // Total, bettors and own stake of a slot.
    QString slot(int face)
    {
        const QString name = QString("slot%1/").arg(face);
        return label(name + "total") + " " + label(name + "count") + " " + label(name + "own");
    }
    QString marks(int face)
    {
        return QString("%1%2%3")
            .arg(isShown(QString("slot%1/won").arg(face)) ? "lit" : "-")
            .arg(isShown(QString("markTwo%1").arg(face)) ? " x2" : "")
            .arg(isShown(QString("markThree%1").arg(face)) ? " x3" : "");
    }
    BCCMainView* scene() const { return SceneManager::active<BCCMainView>(); }
    const User& user() const { return *clientConfigs().User; }

    BauTomService& table = sandbox.service<BauTomService>();
};

TEST_F(BauTom, ARoundByTapsAndItsStakesAgainNextRound)
{
    table.seconds = {.idle = 3, .bet = 20, .pay = 6};
    sitDown();
    EXPECT_EQ(label("roundId"), "#" + table.roundId());
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m));
    EXPECT_EQ(textOf("chip0") + " " + textOf("chip6"), "1K 1M");
    EXPECT_FALSE(isShown("chip7"));
    shot("bautom_1_betting");

    tap("chip1");
    tap("slot2");
    tap("slot2");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 3),
              R"({"roomId":300000,"slotId":2,"userId":"1001","bet":5000,"moneyType":0})");
    table.placeBotBet(5, 7'000);
    wait(0.5);
    EXPECT_EQ(slot(2), "10.000 2 10.000");
    EXPECT_EQ(slot(5), "7.000 1 0");
    tap("double");
    wait(0.5);
    EXPECT_EQ(slot(2), "20.000 3 20.000") << "double repeats this round's stakes";
    const Money before = account().user.m;
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(before));
    shot("bautom_2_staked");

    table.nextDice = {2, 2, 5};
    waitForStep(bcc::Step::paying);
    wait(0.5);
    EXPECT_EQ(marks(2), "lit x2");
    EXPECT_EQ(marks(5), "lit");
    EXPECT_EQ(marks(0), "-");
    EXPECT_EQ(label("slot2/winValue"), "+60.000") << "twice the stake and the stake";
    EXPECT_EQ(account().user.m, before + 60'000);
    EXPECT_EQ(user().money(), account().user.m);
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m));
    EXPECT_FALSE(isShown("disk"));
    EXPECT_TRUE(isShown("throw0"));
    shot("bautom_3_paid");

    waitForStep(bcc::Step::idle);
    EXPECT_EQ(slot(2), "0 0 0");
    EXPECT_EQ(marks(2), "-");
    EXPECT_TRUE(isShown("disk"));
    shot("bautom_4_idle");

    waitForStep(bcc::Step::betting);
    const int bets = sandbox.game.requestCount("bcc", 3);
    tap("reBet");
    tap("reBet");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("bcc", 3), bets + 1) << "the last round's stakes, once";
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 3),
              R"({"roomId":300000,"slotId":2,"userId":"1001","bet":20000,"moneyType":0})");
    EXPECT_EQ(slot(2), "20.000 1 20.000");
}

} // namespace

/*
 * Plays the three-reel slots through the client's request classes against the sandbox's service,
 * with the reels fixed in advance. `open` has to come first in a test: it logs in, creates the
 * window and connects the handlers that collect each reply into the window's lists. The tests then
 * compare these lists with amounts worked out by hand.
 */
#include "controllers/api/sl3.h"
#include "sandbox/services/reel3_service.h"
#include "support/journey.h"
#include "ui/view_base.h"

namespace {

using sandbox::Reel3Service;

struct Window : ViewBase {
    QList<SL3_0_Response> rooms;
    QList<SL3_1_Response> spins;
    QStringList rounds;
    QStringList errors;

    // Collects the errors that reach the window, so that a test can tell them from those a request
    // handles itself.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override
    {
        errors << code + QString::number(type) + " " + error.message;
    }

    SL3EnterApi sl3Enter{this};
    SL3PlayApi sl3Play{this};
    SL3StepPushApi sl3Step{this};
    S34EnterApi s34Enter{this};
    S34PlayApi s34Play{this};
};

struct Reel3Rooms : Journey {
    void open()
    {
        startLoggedIn();
        window = Node::create<Window>(show("Item {}"));
        // The handlers of both games fill the same lists, so a test that plays both would find
        // their replies mixed.
        for (SL3EnterApi* enter : std::initializer_list<SL3EnterApi*>{&window->sl3Enter, &window->s34Enter})
            enter->handler.add(window, [this](const SL3_0_Response& room) { window->rooms << room; });
        for (SL3PlayApi* play : std::initializer_list<SL3PlayApi*>{&window->sl3Play, &window->s34Play})
            play->handler.add(window, [this](const SL3_1_Response& spin) { window->spins << spin; });
        window->sl3Step.handler.add(window, [this](const SL3_4_Push& step) { window->rounds << step.roundId; });
    }

    static QList<int> allLines()
    {
        QList<int> lines;
        for (int line = 0; line < Reel3Service::lineCount; ++line)
            lines << line;
        return lines;
    }

    Reel3Service& rooms = sandbox.service<Reel3Service>();
    // Null until `open` has run.
    Window* window = nullptr;
};

} // namespace

TEST_F(Reel3Rooms, ASpinPaysItsLinesItsBonusReelsAndThePot)
{
    open();
    window->sl3Enter.sendRequest(0, QStringLiteral("1"));
    wait(0.2);
    ASSERT_EQ(window->rooms.size(), 1);
    const SL3_0_Response room = window->rooms.last();
    EXPECT_EQ(room.oneLinePrices, Reel3Service::prices);
    // Just past one interval, long enough for one push and too short for a second.
    wait(Reel3Service::stepSeconds + 0.2);
    EXPECT_EQ(window->rounds.size(), 1) << "a room pushes its round to whoever is in it";

    // The top row pays; three alike on the bonus reels pay five stakes. Then three jackpot symbols on the top row.
    rooms.nextFaces = {{{2, 1, 0}, {2, 4, 3}, {2, 5, 1}}, {{6, 1, 0}, {6, 2, 3}, {6, 5, 4}}};
    // One entry for each spin, used in order. Each inner list of the faces is a reel from the top,
    // so the first spin's top row is 2 2 2 and the second's 6 6 6.
    rooms.nextExtra = {{1, 1, 1}, {1, 2, 3}};
    window->sl3Play.sendRequest(QString::number(room.roomId), allLines(), 100);
    window->sl3Play.sendRequest(QString::number(room.roomId), allLines(), 1'000);
    // No stake of 7 is offered, so this play is refused and only two spins arrive.
    window->sl3Play.sendRequest(QString::number(room.roomId), allLines(), 7);
    wait(0.3);
    ASSERT_EQ(window->spins.size(), 2);
    // The line pays 1,000 and the bonus reels five times the whole stake of 2,000, together
    // 11,000.
    EXPECT_EQ(window->spins[0].win, 10 * 100 + 5 * 20 * 100);
    // The pot is 300 whole stakes, 6,000,000, and a hundredth of this stake, 200, joins it before
    // it is paid. The first spin was on another level and adds nothing here.
    EXPECT_EQ(window->spins[0].lineResults.size(), 1);
    EXPECT_EQ(window->spins[1].payHu, Money(1'000) * 20 * 300 + 20 * 1'000 / 100)
        << "the pot of the level, grown by this stake";
    EXPECT_EQ(window->errors.size(), 0) << "a refused play goes to the play's own error delegate only";
    // Holds for the last accepted spin, and so also shows that the refused play took no money.
    EXPECT_EQ(window->spins[1].user->money, sandbox.accounts.ready().user.m);
}

TEST_F(Reel3Rooms, CollectiblesFillAMeterPerBetLevelThatPaysWhenFull)
{
    open();
    window->s34Enter.sendRequest(0, QStringLiteral("1"));
    wait(0.2);
    ASSERT_EQ(window->rooms.size(), 1);
    const int roomId = window->rooms.last().roomId;
    ASSERT_TRUE(window->rooms.last().collective.has_value());
    for (int spin = 0; spin < 5; ++spin) {
        // Three collectibles on the first reel and no paying line, so whatever a spin wins comes
        // from the meter.
        rooms.nextFaces.push_back({{10, 10, 10}, {1, 2, 3}, {4, 5, 0}});
        window->s34Play.sendRequest(QString::number(roomId), allLines(), 500);
    }
    wait(0.5);
    ASSERT_EQ(window->spins.size(), 5);
    const auto rubyAt = [](const SL3_1_Response& spin, int level) {
        for (const CollectiveItem& item : spin.collectiveResult->collectives)
            if (item.id == "ruby")
                return item.counts.value(level).count;
        // Differs from an empty meter's 0, so a missing item cannot pass for one.
        return -1;
    };
    EXPECT_EQ(rubyAt(window->spins[0], 1), 3);
    EXPECT_EQ(rubyAt(window->spins[2], 1), 9);
    EXPECT_EQ(rubyAt(window->spins[3], 1), 10) << "the tenth filled it: it shows full and pays";
    // The count would have gone 3, 6, 9, 12: it is capped at 10, and the two left over are not
    // carried into the new meter, which would otherwise show 5.
    EXPECT_EQ(rubyAt(window->spins[4], 1), 3) << "the next spin starts it again";
    EXPECT_EQ(rubyAt(window->spins[3], 0), 0) << "another level keeps its own count";
    EXPECT_EQ(window->spins[3].win, Reel3Service::rewards()[0][1]);
}

/*
 * Checks where each event leads: first the mapping from an event's number to a board and its tab,
 * without a client, then the lobby's event screen itself. The journeys open that screen from the
 * lobby, by a banner's call and from the Tai Xiu window, and look at the rules and the lists it
 * shows.
 */
#include "hub/top_manager.h"
#include "support/journey.h"
#include "views/lobby/social/events/event_boards.h"

namespace {

TEST(EventBoards, EachEventOpensItsOwnBoardAndTab)
{
    struct Case {
        int event;
        GameEnum game;
        int sub;
        int tab;
    };
    for (const Case& c : {Case{12, GameEnum::S3W, 0, 1},
                          {9, GameEnum::SlotMachine, 1, 1},
                          {19, GameEnum::SlotMachine345, 2, 1},
                          {4, GameEnum::BanCa, 0, 0},
                          {7, GameEnum::BanCa, 0, 1},
                          {20, GameEnum::BCC, 0, 2},
                          {5, GameEnum::TaiXiu, 0, 1},
                          {1, GameEnum::TaiXiu, 0, 3}}) {
        // Names the event in a failure's message, since all cases share the same checks.
        SCOPED_TRACE(c.event);
        const std::optional<events::EventBoard> board = events::boardOf(c.event);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->board.game.game, c.game);
        EXPECT_EQ(board->board.game.index, c.sub);
        EXPECT_EQ(board->tab, c.tab);
    }
    // Numbers without a board give an empty result and not a default one.
    EXPECT_FALSE(events::boardOf(21));
    EXPECT_FALSE(events::boardOf(0));
}

class Events : public Journey {};

TEST_F(Events, EveryEventShowsItsRulesAndItsBoardInBothLanguages)
{
    for (const QString language : {"en", "ca"}) {
        // The language is set before the client starts, and closeClient at the end of the pass
        // lets the next language begin with a new client.
        this->language = language;
        startLoggedIn();
        tapAndRest("openEvents");
        ASSERT_TRUE(waitFor("event15"));
        EXPECT_TRUE(sees("Crab nights"));
        shot("events_rules_" + language);
        tapAndRest("event15");
        EXPECT_FALSE(isShown("rulesMissing"));
        shot("events_custom_" + language);
        for (int event = 1; event <= 13; ++event) {
            SCOPED_TRACE(event);
            // Drags by the event before, which the last pass left in view. Three drags at most, so
            // an event that is not in the list cannot keep the loop going.
            for (int drags = 0; !isShown("event" + QString::number(event)) && drags < 3; ++drags)
                drag("event" + QString::number(event - 1), 0, -250); // further down the list
            tap("event" + QString::number(event));
            wait(1);
            EXPECT_EQ(isShown("rulesMissing"), event > 3) << "only the banner list's events have a picture";
            // Events 5 and 6 are looked at through buttons of their own, so they skip the honours
            // button that the others share.
            if (event == 5) {
                tapAndRest("winStreaks");
                EXPECT_FALSE(isShown("boardTab1")) << "the streak buttons choose the list";
                tapAndRest("loseStreaks");
                continue;
            }
            if (event == 6) {
                tapAndRest("eventEarth");
                EXPECT_TRUE(sees("Bot"));
                continue;
            }
            tapAndRest("eventHonours");
            // A retry button would mean that the list could not be fetched.
            EXPECT_FALSE(isShown("retry")) << "the board's list is served";
            if (event == 1 || event == 12)
                shot("events_board_" + QString::number(event) + "_" + language);
        }
        closeClient();
    }
}

TEST_F(Events, ABannerOpensItsEventAndAnUnknownOneTheDefault)
{
    startLoggedIn();
    TopManager::ShowEvents(14);
    ASSERT_TRUE(waitForText("Fish weekend"));
    tapAndRest("close");
    TopManager::ShowEvents(42);
    ASSERT_TRUE(waitForText("Tài Xỉu: top winners")) << "an event that is not in the list";
    tapAndRest("close");
    // The Tai Xiu window's streak button leads here.
    TopManager::ShowGameMiniTaiXiu();
    ASSERT_TRUE(waitFor("loseStreak"));
    tapAndRest("loseStreak");
    // The streak button must land on the streak lists, which stand in place of the honours button.
    EXPECT_TRUE(isShown("loseStreaks"));
    EXPECT_FALSE(isShown("eventHonours"));
    shot("events_streaks");
}

} // namespace

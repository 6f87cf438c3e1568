/*
 * Walks from the lobbies, the profile and the events page to the social screens by their buttons
 * and recognizes each screen by a text on it. The ways are tables of taps, one for each lobby, run
 * in a single client that is closed before the next lobby is set. After each way the opened
 * screens are closed, so that the next one begins at the lobby. The events page is checked in two
 * languages by the requests that its tabs send.
 */
#include "hub/screen_names.h"
#include "support/journey.h"
#include "support/signing_in_network.h"

namespace {

class SocialButtons : public Journey {};

// Each button of the lobbies that leads to a social screen opens it, for a player.
TEST_F(SocialButtons, EachLeadsToItsScreenInBothLobbies)
{
    // The buttons to tap, in order, and a text that shows that the right screen came up. Several
    // ways may lead to the same text, as an event button and a banner do.
    struct Way {
        QStringList taps;
        QString sees;
    };
    const QList<Way> tile{
        {{"openEvents"}, "Tài Xỉu: top winners"},
        {{"openHistory"}, "Transactions"},
        {{"openMail"}, "Offer progress"},
        {{"openMore", "openMissions"}, "Ngày điểm danh"},
        {{"openMore", "openGiftCode"}, "Type your gift code"},
        {{"openMore", "openGifts"}, "New player gifts"},
        {{"openMore", "openSpecialOffer"}, "Weekend special"},
        {{"openMore", "openGoldenPig"}, "The golden pig"},
        {{"openMore", "openInvite"}, "Mã giới thiệu của bạn"},
        {{"launcherOffer"}, "Weekend special"},
        {{"banner0"}, "Tài Xỉu: top winners"},
    };
    const QList<Way> tabbed{
        {{"menu", "openHistory"}, "Account history"}, {{"menu", "openGiftCode"}, "Type your gift code"},
        {{"openMissions"}, "Ngày điểm danh"},         {{"openMail"}, "Offer progress"},
        {{"inviteFriend"}, "Share and invite"},
    };
    services.social = std::make_shared<SigningInNetwork>(); // the invitation logs in first
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        account().user.activeConfig->mission_tab = false;
        startLoggedIn();
        for (const Way& way : lobby == u"tile" ? tile : tabbed) {
            SCOPED_TRACE(way.taps.join(" ").toStdString());
            for (const QString& name : way.taps) {
                // A button behind a menu appears after the menu's own tap, so each name is waited
                // for just before it is tapped.
                ASSERT_TRUE(waitFor(name));
                tapAndRest(name);
            }
            EXPECT_TRUE(waitForText(way.sees));
            // The tile lobby's screens are closed from code, the tabbed lobby's by their own
            // button where one is shown. What stays open could cover the first button of the next
            // way.
            if (lobby == u"tile")
                Screens::closeAll();
            else if (isShown("close"))
                tapAndRest("close");
            wait(1);
        }
        // The lobby's setting is changed at the top of the loop, so the client must be started
        // anew for it.
        closeClient();
    }
}

TEST_F(SocialButtons, TheProfileLeadsToTheGiftCodeAndTheAccountHistory)
{
    settings["lobby"] = "tabbed";
    account().user.activeConfig->mission_tab = false;
    startLoggedIn();
    for (const auto& [button, text] :
         {std::pair{"personalGiftCode", "Type your gift code"}, std::pair{"personalHistory", "Account history"}}) {
        // Opened again for each button, since the screens of the way before have been closed
        // together with the profile.
        Screens::open(ScreenName::profile);
        ASSERT_TRUE(waitFor(button));
        tapAndRest(button);
        EXPECT_TRUE(waitForText(text));
        Screens::closeAll();
        wait(1);
    }
}

TEST_F(SocialButtons, TheEventsPageListsEventsAndTheirHonoursByPeriod)
{
    for (const QString language : {"en", "ca"}) {
        // The loop's variable hides the fixture's member of the same name, hence the explicit
        // this; the start below uses the member.
        this->language = language;
        startLoggedIn();
        Screens::open(ScreenName::newEvents);
        ASSERT_TRUE(waitFor("newEvent1"));
        EXPECT_TRUE(sees("Monday to Sunday"));
        shot("new_events_" + language);
        tapAndRest("newEventHonours");
        // The page asks with the first period before any period is tapped; tapping period1 asks
        // again with the same event and the other filter.
        EXPECT_EQ(sandbox.game.lastRequest("evn", 2), R"({"eventId":"tx-week","timeFilter":"This week"})");
        tapAndRest("period1");
        EXPECT_EQ(sandbox.game.lastRequest("evn", 2), R"({"eventId":"tx-week","timeFilter":"Last week"})");
        shot("new_events_honours_" + language);
        // Columns count from 0, so this would be the fourth. The number of columns follows the
        // event: this one has three headings, and the next event has four.
        EXPECT_FALSE(isShown("honourColumn3")) << "its three headings and their cells share the width";
        EXPECT_FALSE(isShown("honourCell3"));
        tapAndRest("newEvent1");
        EXPECT_FALSE(isShown("period0")) << "an event without periods";
        tapAndRest("newEventHonours");
        // An event without periods still sends the filter, as an empty text, instead of leaving it
        // out.
        EXPECT_EQ(sandbox.game.lastRequest("evn", 2), R"({"eventId":"newcomers","timeFilter":""})");
        EXPECT_TRUE(isShown("honourColumn3")) << "a fourth heading";
        closeClient();
    }
}

} // namespace

/*
 * Checks how the lobby reads, shows and opens its event banners. The first test feeds reply bodies
 * straight to the parser; the others start the client against the sandbox's banner service and
 * look at the lobby. The fixture leaves one game in the hub and replaces the events screen with a
 * recorder, so a touch can be checked by the event number it passes on.
 */
#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "sandbox/services/banner_service.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "views/common/banner_event_view.h"

namespace {

using sandbox::BannerService;
using sandbox::WebCall;

// No value means the reply could not be read; an empty list means that there are no banners. Rows
// must sit in an object: a bare array is refused. A row without a picture address is kept, one
// without a numeric event_id is dropped.
TEST(BannerRows, AreReadFromAnObjectWithRowsAndBadRowsAreSkipped)
{
    const struct {
        QByteArray body;
        std::optional<QList<int>> events;
    } cases[] = {
        {R"({"rows":[{"event_id":4,"imageUrl":"http://x/4.png"},{"event_id":9}],"total":2})", QList{4, 9}},
        {R"({"rows":[]})", QList<int>()},
        {R"({"rows":[{"event_id":"four"},7,{"event_id":5}]})", QList{5}},
        {R"({"total":0})", std::nullopt},
        {R"([{"event_id":4}])", std::nullopt},
        {"<html>busy</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, events] : cases) {
        const std::optional<QList<EventEntity>> rows = BannerEventView::rowsOf(body);
        // Has to stop the case on a mismatch, because the expected list is dereferenced below.
        ASSERT_EQ(rows.has_value(), events.has_value()) << body.toStdString();
        if (rows) {
            QList<int> ids;
            for (const EventEntity& row : *rows)
                ids.append(row.event_id);
            EXPECT_EQ(ids, *events) << body.toStdString();
        }
    }
}

class Banners : public Journey {
protected:
    Banners()
    {
        registerExtras = [this] {
            // The tabbed lobby has room for its banner beside one or two games only.
            const GameEntry taiXiu = *Games::find({GameEnum::TaiXiu});
            // The entry was copied first, since this empties the list it was found in.
            Games::removeAll();
            Games::add(taiXiu);
            // A touch that passes no event number is recorded as -1, which the expected lists do
            // not contain.
            Screens::add(ScreenName::events,
                         [this](const std::any& event) { openedEvents.append(argumentOr(event, -1)); });
        };
    }

    QList<int> openedEvents;
};

TEST_F(Banners, BothLobbiesShowTheBannersAndTheirTouchOpensTheEventOrTheLogin)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        openedEvents.clear();
        // Without a stored session the client starts as a visitor. Writing one below and starting
        // again makes it a player.
        services.secrets->remove(SessionStore::key);
        startConnected();
        ASSERT_TRUE(waitFor("banner0"));
        for (const char* picture : {"banners/0.png", "banners/1.png", "banners/2.png"})
            EXPECT_FALSE(sandbox.web.requests(picture).isEmpty()) << picture;
        shot("banners_" + lobby);
        tap("banner0");
        wait(1);
        EXPECT_TRUE(isShown("userName")) << "a visitor is asked to log in";
        EXPECT_TRUE(openedEvents.isEmpty());

        services.secrets->write(SessionStore::key, account().newSession());
        startConnected();
        TopManager::DeleteAllMiniGame();
        ASSERT_TRUE(waitFor("banner0"));
        tap("banner0");
        EXPECT_EQ(openedEvents, QList{1});
    }
}

TEST_F(Banners, WithoutBannersTheDefaultPictureStays)
{
    const std::function<void(const WebCall&)> answers[] = {
        [](const WebCall& call) { call.reply(R"({"rows":[]})"); },
        [](const WebCall& call) { call.reply(R"({"total":3})"); },
        [](const WebCall& call) { call.reply("<html>busy</html>"); },
        [](const WebCall& call) { call.reply("", 503); },
    };
    for (const auto& answer : answers) {
        // Requests add up over the loop, so each round compares with the count before its own
        // start.
        const qsizetype asked = sandbox.web.requests(BannerService::path).size();
        sandbox.web.scriptNext(BannerService::path, answer);
        startConnected();
        // Long enough for a repeated request to show up in the count below.
        wait(8);
        EXPECT_FALSE(isShown("banner0"));
        EXPECT_TRUE(isShown("bannerDefault"));
        EXPECT_EQ(sandbox.web.requests(BannerService::path).size(), asked + 1) << "asked once";
    }
}

} // namespace

#include "config/server_configs.h"
#include "engine/geometry.h"
#include "hub/screen_names.h"
#include "hub/top_manager.h"
#include "journeys/fish_room_journey.h"
#include "session/scene_base.h"
#include "views/lobby/social/bot_chat/bot_chat.h"

#include <algorithm>

namespace {

// The fish room's fixture, for a scene other than the lobby's to go to.
class Guide : public FishRoomJourney {
protected:
    BotChat* guide() { return qobject_cast<BotChat*>(driver.find("botChat")); }
    double x() { return localPosition(guide()).x(); }

    void visitTheFish()
    {
        TopManager::DeleteAllMiniGame(); // Tai Xiu, which the lobby may have opened over the tiles
        enterFromTile();
    }
    void backToTheLobby()
    {
        tap("fishToLobby");
        ASSERT_TRUE(waitForScene(SceneBase::lobbyScene));
        wait(1);
    }
};

TEST_F(Guide, ItSaysItIsAProgramRestsAtAnEdgeIsDraggedAndPutAway)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        account().user.activeConfig->mission_tab = false;
        startLoggedIn();
        Screens::open(ScreenName::botChat);
        wait(1);
        ASSERT_TRUE(guide());
        // The tips take turns; a new guide begins with the second.
        const QStringList tips{"I am the portal's automated guide. Tap me for help.",
                               "Vào nhiệm vụ, nhận thêm " + serverConfigs().Gold};
        const qsizetype first = tips.indexOf(textOf("botChatText"));
        ASSERT_NE(first, -1);
        if (lobby == u"tile") {
            EXPECT_EQ(first, 1);
        }
        EXPECT_DOUBLE_EQ(x(), -BotChat::chatX);
        EXPECT_EQ(guide()->bubbleOffset(), BotChat::right);
        shot("bot_chat_left_" + lobby);
        wait(guide()->property("delayHide").toDouble() + 1);
        EXPECT_DOUBLE_EQ(x(), -BotChat::chatOutX) << "tucked away after a while";

        EXPECT_TRUE(waitForText(tips[1 - first], 20));

        drag("botChat", 1000, 0);
        wait(1);
        EXPECT_DOUBLE_EQ(x(), BotChat::chatX);
        EXPECT_EQ(guide()->bubbleOffset(), BotChat::left);
        shot("bot_chat_right_" + lobby);

        // Onto the close target, which rises to where the finger is.
        const QPointF at = localPosition(guide());
        drag("botChat", -at.x(), at.y() - (BotChat::closeMax.y() + 30));
        wait(1);
        EXPECT_FALSE(guide()->isChatEnabled());
        EXPECT_FALSE(isShown("botChatText")) << "put away";
        EXPECT_DOUBLE_EQ(std::abs(x()), BotChat::chatOutX);

        device->openedUrls.clear();
        tapAndRest("botChat");
        EXPECT_EQ(device->openedUrls.size(), 1) << "a tap still opens the support page";
        closeClient();
    }
}

TEST_F(Guide, GoesWithTheLobbyAndComesBackWithIt)
{
    startLoggedIn();
    Screens::open(ScreenName::botChat);
    wait(1);
    ASSERT_TRUE(isShown("botChat"));
    visitTheFish();
    EXPECT_FALSE(isShown("botChat")) << "over a game it would lie on the game's controls";
    Screens::open(ScreenName::botChat);
    EXPECT_FALSE(isShown("botChat")) << "opened over a game, it waits for the lobby";
    backToTheLobby();
    EXPECT_TRUE(isShown("botChat"));

    // Put out of sight in the lobby, it stays so.
    Screens::close(ScreenName::botChat);
    visitTheFish();
    backToTheLobby();
    EXPECT_FALSE(isShown("botChat"));
}

TEST_F(Guide, ComesBeneathWhatIsOpen)
{
    // As with a new player, whose login opens the display-name prompt while the lobby shows the guide.
    startLoggedIn();
    Screens::open(ScreenName::mail);
    wait(1);
    Screens::open(ScreenName::botChat);
    wait(1);
    ASSERT_TRUE(isShown("botChat"));
    const auto usable = [&] {
        const QList<Driver::ControlBox> controls = driver.controls();
        return std::ranges::any_of(controls, [](const Driver::ControlBox& each) { return each.name == u"botChat"; });
    };
    EXPECT_FALSE(usable()) << "under the mail's backdrop";
    tapAndRest("close");
    EXPECT_TRUE(usable());
}

} // namespace

/*
 * Drives sharing, inviting and referring through the client's own screens and checks the outcome
 * in the sandbox server's requests and accounts. The friend list's parser is tested alone first,
 * without a client. The fixture puts a test into the tabbed lobby and counts reward requests, so a
 * test can tell a rewarded share from one that merely showed a message. A test sets its services
 * and account before the start and then taps its way through, answering each dialog before the
 * next step.
 */
#include "config/client_configs.h"
#include "hub/top_manager.h"
#include "sandbox/services/mission_service.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "support/signing_in_network.h"
#include "ui/dialog_manager.h"
#include "views/common/fb_helper.h"

namespace {

// Three entries give two friends: the entry with just an id is kept with an empty name, and the
// bare number 3 is dropped. Text that is no JSON reads as an empty list, like an empty data array.
TEST(InvitableFriends, AreReadFromTheGraphAndAnEmptyListIsNoFailure)
{
    const QList<FBHelper::FacebookInvitableFriend> friends = FBHelper::friendsOf(
        R"({"data":[{"id":"7","name":"Mai","picture":{"data":{"url":"http://p/7.png"}}},{"id":"8"},3]})");
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(friends[0].PictureLink, "http://p/7.png");
    EXPECT_EQ(friends[1].FacebookName, "");
    EXPECT_TRUE(FBHelper::friendsOf(R"({"data":[]})").isEmpty());
    EXPECT_TRUE(FBHelper::friendsOf("not json").isEmpty());
}

class Sharing : public Journey {
protected:
    Sharing()
    {
        settings["lobby"] = "tabbed";
        account().user.activeConfig->mission_tab = false;
    }
    // Compares the whole body byte for byte, so a request with another field or a space would not
    // count. The tests below expect type 0 after a share and type 1 after an invitation.
    int rewards(int type)
    {
        int count = 0;
        for (const MessagePacket& request : sandbox.game.requests("mis", 4))
            count += request.Content == "{\"type\":" + QByteArray::number(type) + "}";
        return count;
    }
};

TEST_F(Sharing, WithTheNetworkAShareAndAnInvitationOfTheFoundFriendsAreRewarded)
{
    const auto social = std::make_shared<SigningInNetwork>();
    // The test keeps its own pointer to the network, to read afterwards what the client shared and
    // whom it invited.
    services.social = social;
    startLoggedIn();
    tapAndRest("inviteFriend");
    ASSERT_TRUE(waitFor("friend2"));
    shot("share_invite");

    tapAndRest("share");
    ASSERT_TRUE(waitForText("Chia sẻ thành công"));
    EXPECT_EQ(social->shared, QStringList{clientConfigs().FacebookLink});
    EXPECT_EQ(rewards(0), 1);
    tapAndRest("ok");
    EXPECT_FALSE(DialogManager::isLoading());

    // The ticks come before the search on purpose: friend2 is ticked and then hidden by the
    // search, so its absence from the invitation shows that the filter counts as well as the tick.
    tapAndRest("selectAll");
    type("searchFriend", "ANH");
    EXPECT_FALSE(isShown("friend2"));
    tapAndRest("invite");
    ASSERT_TRUE(waitForText("Mời chơi thành công"));
    ASSERT_EQ(social->invitations.size(), 1);
    EXPECT_EQ(social->invitations[0], (QStringList{"f1", "f3"})) << "only the ticked friends that the search shows";
    EXPECT_EQ(rewards(1), 1);
    tapAndRest("ok");

    // The day's missions count both.
    EXPECT_EQ(sandbox.service<sandbox::MissionService>().dailyOf(account()).currentPoint, 20);
}

TEST_F(Sharing, OnTheDesktopEachAnswerIsThatTheNetworkIsMissingAndNothingIsRewarded)
{
    startLoggedIn();
    // No social network is set in this test, so opening the screen already fails to get the
    // friends; that dialog is answered before the share is tried.
    Screens::open(ScreenName::shareInvite);
    wait(1);
    EXPECT_TRUE(sees("Get facebook friends error!"));
    tapAndRest("ok");
    tapAndRest("share");
    EXPECT_FALSE(DialogManager::isLoading()) << "the loading ends at once";
    EXPECT_TRUE(sees("not available"));
    wait(3);
    tapAndRest("invite");
    EXPECT_FALSE(DialogManager::isLoading());
    EXPECT_EQ(sandbox.game.requestCount("mis", 4), 0);
    shot("share_invite_desktop");
}

TEST_F(Sharing, AReferralNamesAnotherPlayerOnceAndTheListShowsWhomAPlayerInvited)
{
    settings["lobby"] = "tile";
    // A reference to the sandbox's account, so that the balance read after the referral includes
    // the 10.000 that the server credits.
    sandbox::Account& other = *sandbox.accounts.byUserName(sandbox::Accounts::phoneUserName);
    account().user.displayName = "Lucky<b>Fox</b>";
    startLoggedIn();
    tapAndRest("openMore");
    tapAndRest("openInvite");
    ASSERT_TRUE(waitFor("sendReferral"));
    EXPECT_TRUE(sees("Lucky<b>Fox</b>")) << "the display name is not markup";
    tapAndRest("sendReferral");
    EXPECT_TRUE(sees("Please enter a display name."));
    tapAndRest("ok");
    type("referralName", "  nobody ");
    tapAndRest("sendReferral");
    EXPECT_TRUE(sees("There is no player of that name"));
    tapAndRest("ok");
    const Money before = other.user.m;
    // The spaces around the name are deliberate: the request below must carry BraveTiger without
    // them.
    type("referralName", "  " + other.user.displayName + " ");
    tapAndRest("sendReferral");
    EXPECT_EQ(sandbox.game.lastRequest("ifc", 0), R"({"display_name":"BraveTiger"})");
    ASSERT_TRUE(waitForText("Thank you: BraveTiger has been told."));
    tapAndRest("ok");
    EXPECT_EQ(other.user.m, before + 10'000);
    tapAndRest("sendReferral");
    EXPECT_TRUE(sees("already"));
    tapAndRest("ok");
    shot("referral");
    closeClient();

    // BraveTiger's list shows who named them.
    services.secrets->write(SessionStore::key, other.newSession());
    // The stored session now belongs to the other account, so this start comes up as that player
    // with no login form.
    startConnected();
    TopManager::DeleteAllMiniGame();
    tapAndRest("openMore");
    tapAndRest("openInvite");
    ASSERT_TRUE(waitForText("Lucky<b>Fox</b>"));
    shot("referral_invited");
}

} // namespace

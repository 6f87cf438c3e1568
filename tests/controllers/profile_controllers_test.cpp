/*
 * Checks the exact JSON that the profile and user controllers send, by going through the client to
 * the sandbox server and reading back what arrived there.
 */
#include "controllers/api/inf.h"
#include "controllers/api/usr.h"
#include "support/client_test.h"
#include "ui/view_base.h"

namespace {

struct ProfileControllers : ClientTest {
    ProfileControllers()
    {
        openClient();
        connectToSandbox();
        view = Node::create<ViewBase>(show("Item {}"));
        loggedInUser() = User{.userId = "1001"};
    }
    // Takes the newest request of the type, so wait for the request to arrive before calling; an
    // earlier one of the same type would be read instead.
    QByteArray lastSent(int type) { return sandbox.game.requests("inf", type).last().Content; }

    ViewBase* view = nullptr;
};

TEST_F(ProfileControllers, SendOnlyTheFieldsGivenAndThePlayersOwnId)
{
    UpdateInfoApi updateInfo{view};
    INF2_Request name;
    name.displayName = "luckyfox";
    // An empty string is expected as null, just like the fields never set.
    name.email = "";
    updateInfo.sendRequest(name);
    wait(1);
    EXPECT_EQ(lastSent(2), R"({"password":null,"newPassword":null,"phone":null,"email":null,"avatar":null,)"
                           R"("displayName":"luckyfox","bankId":null,"bankAccount":null,"bankAccountName":null,)"
                           R"("bankBranchName":null})");

    ChangePhoneApi changePhone{view};
    // No id is passed, yet the content must carry 1001, the user the fixture logged in.
    changePhone.sendRequest("0912345678", "123456", "K7PX", "42", "84");
    wait(1);
    EXPECT_EQ(lastSent(6), R"({"userId":"1001","phone":"0912345678","otp":"123456","captcha":"K7PX","token":"42",)"
                           R"("mobileCountryCode":"84"})");

    // Only the id and the phone, even when more is given.
    UpdatePhoneEmailApi updatePhone{view};
    updatePhone.sendRequest({"1001", "0912345678", "123456", "K7PX", "42", "84"});
    wait(1);
    EXPECT_EQ(lastSent(6), R"({"userId":"1001","phone":"0912345678","otp":null,"captcha":null,"token":null,)"
                           R"("mobileCountryCode":null})");
    UpdateOTPApi updateOtp{view};
    // Unlike the phone change above, an empty id goes out as null and is not filled in from the
    // logged-in user.
    updateOtp.sendRequest({"", "123456"});
    wait(1);
    EXPECT_EQ(lastSent(7), R"({"userId":null,"otp":"123456"})");
}

TEST_F(ProfileControllers, TheUserServiceGoesOnTheWireInLowerCase)
{
    UserInfoApi userInfo{view};
    // 1002 is not the logged-in user, which shows that the id asked for is sent as given.
    userInfo.sendRequest("1002");
    GetUserInvitableApi invitable{view};
    invitable.sendRequest("XDG");
    wait(1);
    EXPECT_EQ(sandbox.game.requests("usr", 4).last().Content, R"({"userId":"1002"})");
    EXPECT_EQ(sandbox.game.requests("usr", 0).last().Content, R"({"gameId":"XDG"})");
}

} // namespace

/*
 * Redeems gift codes through the client's dialog, each sent together with a captcha answer. The
 * first test visits both lobbies with one account, so the code redeemed in the first is already
 * used in the second. The other test holds a reply back to see that a pending code is not sent
 * twice.
 */
#include "network/gif.h"
#include "sandbox/services/captcha_service.h"
#include "support/journey.h"

namespace {

class GiftCodes : public Journey {
protected:
    // Waits until the sandbox has made a captcha, then types its answer with spaces around it. The
    // redeeming test relies on them when it checks that the request holds no space.
    void answerCaptcha()
    {
        ASSERT_TRUE(waitUntil([&] { return !sandbox.service<sandbox::CaptchaService>().latestAnswer().isEmpty(); }));
        type("captchaAnswer", "  " + sandbox.service<sandbox::CaptchaService>().latestAnswer() + " ");
    }
};

TEST_F(GiftCodes, ACodeIsRefusedThenRedeemedOnceFromEitherLobby)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        account().user.activeConfig->mission_tab = false;
        startLoggedIn();
        tapAndRest(lobby == u"tile" ? "openMore" : "menu");
        tapAndRest("openGiftCode");
        ASSERT_TRUE(waitFor("sendGiftCode"));
        shot("gift_code_" + lobby);

        type("code", "   ");
        tapAndRest("sendGiftCode");
        EXPECT_TRUE(sees("Please enter a gift code."));
        tapAndRest("ok");
        // Blank input sends nothing. The count is 2 in the tabbed lobby because the tile lobby has
        // by then sent one request with a wrong captcha and one with the right one.
        EXPECT_EQ(sandbox.game.requestCount("gif", 0), lobby == u"tile" ? 0 : 2);

        if (lobby == u"tabbed") {
            type("code", "WELCOME");
            answerCaptcha();
            tapAndRest("sendGiftCode");
            EXPECT_TRUE(sees("This gift code has been used"));
            tapAndRest("ok");
            EXPECT_EQ(textOf("code"), "WELCOME") << "a refused code stays";
            continue;
        }
        type("code", " welcome ");
        type("captchaAnswer", "wrong");
        tapAndRest("sendGiftCode");
        EXPECT_TRUE(sees("The captcha answer is wrong"));
        tapAndRest("ok");
        EXPECT_EQ(textOf("code"), " welcome ");

        const Money before = account().user.m;
        answerCaptcha();
        tapAndRest("sendGiftCode");
        // The field holds padded text, yet the request carries it trimmed. The sandbox takes
        // welcome for WELCOME, which is why the second lobby finds the code used.
        const QByteArray sent = sandbox.game.lastRequest("gif", 0);
        EXPECT_TRUE(sent.startsWith(R"({"giftCode":"welcome","captcha":")")) << sent.toStdString();
        EXPECT_FALSE(sent.contains(' '));
        ASSERT_TRUE(waitForText("You have received:\n+25.000 Gem"));
        EXPECT_TRUE(sees("+30 EXP"));
        shot("gift_code_redeemed");
        tapAndRest("ok");
        EXPECT_FALSE(sees("welcome")) << "the code field is emptied";
        EXPECT_EQ(account().user.m, before + 25'000);
        EXPECT_TRUE(waitUntil([&] { return loggedInUser()->money() == account().user.m; }));
    }
}

TEST_F(GiftCodes, ACodeGoesOnceUntilAnsweredAndAnEmptyGrantShowsNothing)
{
    startLoggedIn();
    tapAndRest("openMore");
    tapAndRest("openGiftCode");
    type("code", "GEMS");
    answerCaptcha();
    std::optional<sandbox::Call> held;
    // Leaves the call unanswered, so the first code is still pending at the second tap. A second
    // request would raise the count to 2.
    sandbox.game.scriptNext("gif", 0, [&](const sandbox::Call& call) { held = call; });
    tapAndRest("sendGiftCode");
    answerCaptcha();
    tapAndRest("sendGiftCode");
    ASSERT_TRUE(held);
    EXPECT_EQ(sandbox.game.requestCount("gif", 0), 1);
    held->reply(GIF0_Response{.giftCode = "GEMS"});
    wait(1);
    EXPECT_FALSE(isShown("ok")) << "nothing granted, nothing said";
    EXPECT_EQ(textOf("code"), "GEMS");

    // A refusal with the code of "not enough money" is only its message.
    sandbox.game.failNext("gif", 0, 3, "Not now");
    answerCaptcha();
    tapAndRest("sendGiftCode");
    EXPECT_TRUE(sees("Not now"));
    tapAndRest("ok");
    EXPECT_FALSE(isShown("ok"));
}

} // namespace

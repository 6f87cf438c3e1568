/*
 * Reads, claims and switches between kinds of mail in the client's mailbox, and compares each step
 * with the requests and the account on the sandbox server. Mails come from the mail service,
 * either sent by the test or already there for the account. The tests open the mailbox from the
 * lobby, go from list to detail and back, and count requests to show that reading, claiming and
 * retrying send what they should and no more.
 */
#include "core/string_class.h"
#include "engine/widgets/control.h"
#include "hub/screen_names.h"
#include "sandbox/services/mail_service.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"

namespace {

using sandbox::MailService;

class Mailbox : public Journey {
protected:
    MailService& mailService() { return sandbox.service<MailService>(); }
    int requests(int type) { return sandbox.game.requestCount("tml", type); }
    // The server's balance in the client's number format, so that it can be compared with a label
    // directly.
    QString balance() { return StringClass::FormatFormMoney(account().user.m); }
};

TEST_F(Mailbox, AMailIsMarkedWhenItIsPushedThenReadAndClaimedOnceInEachLobby)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        account().user.activeConfig->mission_tab = false;
        startLoggedIn();
        // The two lobbies name their badge differently. The number on it is checked in the tile
        // lobby only.
        const QString badge = lobby == u"tile" ? "newMailCount" : "mailBadge";
        mailService().send(account(), {.type = MailKind::System,
                                       .title = "<b>Prize</b> & more",
                                       .message = "For you.",
                                       .items = {{.type = GiftType::Money, .value = 1'234}}});
        ASSERT_TRUE(waitFor(badge));
        if (lobby == u"tile") {
            EXPECT_TRUE(waitUntil([&] { return textOf(badge) == "5"; })) << "four unread welcomes and the new mail";
        }
        // Read after the mail was sent, so the difference at the end comes from the claim alone.
        const Money before = account().user.m;

        tapAndRest("openMail");
        ASSERT_TRUE(waitFor("mail0"));
        EXPECT_EQ(textsOf("mailTitle").value(0), "System: <b>Prize</b> & more") << "the server's title is not markup";
        shot("mail_list_" + lobby);
        tapAndRest("mail0");
        EXPECT_EQ(sandbox.game.lastRequest("tml", 1),
                  R"({"mailId":")" + mailService().mailsOf(account()).first().id.toUtf8() + R"(","mailType":0})");
        EXPECT_EQ(textOf("mailGold"), "+1.234");
        shot("mail_detail_" + lobby);

        // A second tap while the claim is on its way sends nothing more.
        tap("claimMail");
        tap("claimMail");
        ASSERT_TRUE(waitForText("You have received the gifts"));
        // The sandbox keeps counting while the client is started anew, so one claim per lobby
        // gives 1 in the first pass and 2 in the second.
        EXPECT_EQ(requests(2), lobby == u"tile" ? 1 : 2);
        EXPECT_FALSE(isShown("claimMail"));
        EXPECT_EQ(account().user.m, before + 1'234);
        ASSERT_TRUE(waitUntil([&] { return textOf("money") == balance(); })) << "the balance came with the push";

        tapAndRest("back");
        tapAndRest("mail0");
        EXPECT_FALSE(isShown("claimMail")) << "a claimed mail reopened";
        tapAndRest("back");
        if (lobby == u"tile") {
            tapAndRest("close");
            EXPECT_EQ(textOf(badge), "4") << "the new mail was read";
        }
    }
}

TEST_F(Mailbox, TheTabbedLobbysPageNamesTheTabItShows)
{
    settings["lobby"] = "tabbed";
    account().user.activeConfig->mission_tab = false;
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        startLoggedIn();
        tapAndRest("openMail");
        ASSERT_TRUE(waitFor("mail0"));
        for (const QString tab : {"mailPersonal", "mailLevel", "mailSystem"}) {
            tapAndRest(tab);
            // Checked on its own, because an empty subtitle would also equal an empty tab caption.
            EXPECT_FALSE(textOf("subTitle").isEmpty());
            // The tab's own caption is the expected value, so the comparison holds in either
            // language without a translated text here.
            EXPECT_EQ(textOf("subTitle"), qobject_cast<Control*>(driver.find(tab))->text());
        }
        shot("mail_tabbed_" + language);
        closeClient();
    }
}

TEST_F(Mailbox, EachKindShowsItsOwnMailAndAPhoneCardGoesToTheShop)
{
    QList<Gift> handed;
    // The shop is replaced by a function that records the gift it is handed, which shows what the
    // mailbox passes on without a real top-up. The list is captured by reference and therefore has
    // to outlive the client's use of the screen.
    registerExtras = [&] {
        Screens::add(ScreenName::shop, [&](const std::any& gift) { handed.append(argumentOr<Gift>(gift)); });
    };
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        startLoggedIn();
        tapAndRest("openMail");
        for (const QString tab :
             {"mailSystem", "mailPersonal", "mailEvents", "mailOffers", "mailOfferProgress", "mailLevel"}) {
            tapAndRest(tab);
            shot("mail_" + tab + "_" + language);
        }
        EXPECT_TRUE(sees("Level 5"));
        tapAndRest("mailOfferProgress");
        EXPECT_EQ(textOf("offerProgress"), "Top up three times: 1/3\nPlay 20 rounds: 0/20");

        tapAndRest("mailPersonal");
        tapAndRest("mail1");
        EXPECT_FALSE(isShown("claimMail"));
        EXPECT_EQ(textOf("cardPin").size(), 13) << "a card that the top-up service takes";
        EXPECT_EQ(textOf("cardPrice"), "50.000");
        shot("mail_card_" + language);
        tapAndRest("topUpCard");
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed.first().cardSerial.size(), 11);
        // Emptied so that the next language's pass again expects exactly one gift.
        handed.clear();
        tapAndRest("back");

        // Offer mail is never reported as read.
        const int reads = requests(1);
        tapAndRest("mailOffers");
        tapAndRest("mail0");
        EXPECT_EQ(requests(1), reads);
    }
}

TEST_F(Mailbox, ALateReplyForAnotherKindIsDroppedAndARefusalOffersARetry)
{
    startLoggedIn();
    std::optional<sandbox::Call> held;
    // The first request for a list is kept instead of answered, so the test can decide when its
    // reply arrives.
    sandbox.game.scriptNext("tml", 0, [&](const sandbox::Call& call) { held = call; });
    tapAndRest("openMail");
    // Ends the test here if no request came, since the held call is dereferenced below.
    ASSERT_TRUE(held);
    tapAndRest("mailEvents");
    ASSERT_TRUE(waitFor("mail0"));
    sandbox.game.serve(*held); // the system mail, late
    wait(1);
    // The late reply must leave the one event mail in place. If it were accepted, the system mails
    // would stand under the wrong tab.
    EXPECT_EQ(textsOf("mailTitle"), QStringList{"System: Weekend streaks"});

    sandbox.game.failNext("tml", 0, 9, "The mailbox is resting");
    tapAndRest("mailLevel");
    EXPECT_TRUE(sees("The mailbox is resting"));
    tapAndRest("ok");
    // The refusal must also end the loading state, or the retry button could not be reached.
    EXPECT_FALSE(DialogManager::isLoading());
    tapAndRest("retry");
    EXPECT_TRUE(sees("Level 1"));

    // The refusal applies to one claim only, so the second tap on the button below is served
    // normally.
    sandbox.game.failNext("tml", 2, 4, "This mail has nothing left to claim");
    tapAndRest("mailSystem");
    tapAndRest("mail1");
    tapAndRest("claimMail");
    EXPECT_TRUE(sees("nothing left"));
    tapAndRest("ok");
    EXPECT_TRUE(isShown("claimMail")) << "a refused claim can be tried again";
    tapAndRest("claimMail");
    EXPECT_TRUE(sees("You have received"));
}

} // namespace

namespace {

// Here the shop is the real one, so the card travels from the mail through the shop to the top-up.
// Only a rise of the server's balance is expected, with no fixed amount.
TEST_F(Mailbox, AMailedPhoneCardTopsUpThroughTheShop)
{
    startLoggedIn();
    const Money before = account().user.m;
    tapAndRest("openMail");
    tapAndRest("mailPersonal");
    tapAndRest("mail1");
    tapAndRest("topUpCard");
    ASSERT_TRUE(waitForText("The card was accepted"));
    EXPECT_GT(account().user.m, before);
}

} // namespace

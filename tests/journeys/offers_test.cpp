#include "network/inf.h"
#include "sandbox/services/golden_pig_service.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/mail_service.h"
#include "sandbox/services/play_log.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"

namespace {

class Offers : public Journey {
protected:
    void playRounds(int count)
    {
        for (int i = 0; i < count; ++i)
            sandbox.service<sandbox::PlayLog>().record(
                {.gameId = "TXM",
                 .roundId = QString::number(++m_round),
                 .plays = {{account().user.userId, account().user.displayName, {{0, 1'000}}, 0}}});
    }
    bool showsBalance()
    {
        return waitUntil([&] { return loggedInUser() && loggedInUser()->money() == account().user.m; });
    }
    sandbox::GoldenPigService::Pig& pig() { return sandbox.service<sandbox::GoldenPigService>().pigOf(account()); }

    int m_round = 800'000;
};

TEST_F(Offers, AQuestAndAnOfferAreClaimedOnceAndTheListTellsTheirNewState)
{
    playRounds(5);
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        startLoggedIn();
        tapAndRest("openMore");
        tapAndRest("openGifts");
        ASSERT_TRUE(waitFor("claimOffer0"));
        shot("offers_quests_" + language);
        tapAndRest("tabSpecialOffers");
        ASSERT_TRUE(waitForText("Weekend special"));
        EXPECT_TRUE(sees("Hết hạn")) << "an offer at its end";
        const qint64 left = 3 * 24 * 3600 - sandbox.time.unixTime() % (24 * 3600);
        EXPECT_TRUE(sees(QString::number(left / 3600) + ":")) << "days keep their hours";
        shot("offers_special_" + language);
        closeClient();
    }
    language = "en";
    startLoggedIn();
    tapAndRest("openMore");
    tapAndRest("openGifts");
    const Money before = account().user.m;
    std::optional<sandbox::Call> held;
    sandbox.game.scriptNext("nru", 1, [&](const sandbox::Call& call) { held = call; });
    tapAndRest("claimOffer0");
    tapAndRest("claimOffer0");
    ASSERT_TRUE(held);
    EXPECT_EQ(sandbox.game.lastRequest("nru", 1), R"({"offer_id":1})");
    sandbox.game.serve(*held);
    ASSERT_TRUE(waitForText("You received 5.000 Gem."));
    tapAndRest("ok");
    EXPECT_EQ(sandbox.game.requestCount("nru", 1), 1);
    EXPECT_TRUE(sees("ĐÃ NHẬN"));
    EXPECT_EQ(account().user.m, before + 5'000);
    EXPECT_TRUE(showsBalance());

    tapAndRest("close");
    tapAndRest("openMore");
    tapAndRest("openSpecialOffer");
    ASSERT_TRUE(waitForText("Play 5 rounds"));
    tapAndRest("claimOffer1");
    ASSERT_TRUE(waitForText("You received 15.000 Gem."));
    tapAndRest("ok");
    EXPECT_EQ(account().user.m, before + 20'000);
    EXPECT_TRUE(showsBalance());
}

TEST_F(Offers, ARefusedListEndsInTheFailedLookWithARetry)
{
    startLoggedIn();
    sandbox.game.failNext("nru", 0, 9, "Quests are resting");
    tapAndRest("openMore");
    tapAndRest("openGifts");
    EXPECT_TRUE(sees("Quests are resting"));
    tapAndRest("ok");
    tapAndRest("retry");
    EXPECT_TRUE(isShown("claimOffer0"));
}

TEST_F(Offers, ThePigIsPushedRefusedWhenTooPoorAndSmashedAtExactlyItsPrice)
{
    sandbox.service<sandbox::GoldenPigService>().offerEvery(60);
    startLoggedIn();
    pig().gift = 0; // the next step fills it
    wait(61);
    ASSERT_TRUE(waitFor("smashPig")) << "the server brought it up";
    ASSERT_TRUE(waitForText("60.000"));
    EXPECT_TRUE(sees("02:59:"));
    shot("golden_pig");
    tapAndRest("close");

    account().user.m = 19'999;
    server().push("inf", 0, INF0_Push{account().user});
    wait(1);
    tapAndRest("openMore");
    tapAndRest("openGoldenPig");
    ASSERT_TRUE(waitForText("20.000"));
    tapAndRest("smashPig");
    EXPECT_TRUE(sees("You do not have enough to smash the pig."));
    tapAndRest("ok");
    EXPECT_EQ(sandbox.game.requestCount("hev", 1), 0);

    account().user.m = 20'000;
    server().push("inf", 0, INF0_Push{account().user});
    wait(1);
    tapAndRest("smashPig");
    ASSERT_TRUE(waitForText("The pig gave you 60.000."));
    EXPECT_EQ(account().user.m, 60'000);
    tapAndRest("ok");
    EXPECT_FALSE(isShown("smashPig")) << "the dialog's OK closes the pig";
    EXPECT_TRUE(showsBalance());

    // Opened again, it forgets the last state and smashes nothing until the new one has come.
    std::optional<sandbox::Call> held;
    sandbox.game.scriptNext("hev", 2, [&](const sandbox::Call& call) { held = call; });
    tapAndRest("openMore");
    tapAndRest("openGoldenPig");
    tapAndRest("smashPig");
    EXPECT_EQ(sandbox.game.requestCount("hev", 1), 1);
    ASSERT_TRUE(held);
    sandbox.game.serve(*held);
    wait(1);
    tapAndRest("smashPig");
    EXPECT_EQ(sandbox.game.requestCount("hev", 1), 1) << "an empty pig is not smashed";
}

// Each claim's connection drops as its reply goes out, so the client learns of it only on the way back in.
TEST_F(Offers, MailClaimsOffersAndThePigKeepBalancesEqualToTheSandboxsThroughDrops)
{
    playRounds(5);
    sandbox.service<sandbox::GoldenPigService>().offerEvery(60);
    const auto dropAfter = [this](const char* code, int type) {
        sandbox.game.scriptNext(code, type, [this](const sandbox::Call& call) {
            sandbox.game.serve(call);
            sandbox.game.dropAll();
        });
    };
    const auto settle = [this] {
        wait(10);
        while (isShown("ok"))
            tapAndRest("ok");
        if (isShown("close"))
            tapAndRest("close");
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        sandbox.service<sandbox::MailService>().send(
            account(), {.type = MailKind::System,
                        .title = "Round " + QString::number(round),
                        .items = {{.type = GiftType::Money, .value = 1'000 * (round + 1)}}});
        startLoggedIn();
        tapAndRest("openMail");
        ASSERT_TRUE(waitFor("mail0"));
        tapAndRest("mail0");
        dropAfter("tml", 2);
        tapAndRest("claimMail");
        settle();
        EXPECT_TRUE(showsBalance());

        tapAndRest("openMore");
        if (round == 0) {
            tapAndRest("openGifts");
            dropAfter("nru", 1);
            tapAndRest("claimOffer0");
        } else if (round == 1) {
            tapAndRest("openSpecialOffer");
            ASSERT_TRUE(waitForText("Play 5 rounds"));
            dropAfter("ofr", 2);
            tapAndRest("claimOffer1");
        } else {
            pig().gift = 0; // the next step fills it
            wait(61);
            ASSERT_TRUE(waitFor("smashPig"));
            dropAfter("hev", 1);
            tapAndRest("smashPig");
        }
        settle();
        EXPECT_TRUE(showsBalance());
        closeClient();
    }
    EXPECT_GE(sandbox.game.requestCount("lgi", 7), 6) << "the session came back after each drop";
    EXPECT_EQ(sandbox.service<sandbox::Ledger>().linesOf(account().user.userId).size(), 3 + 2 + 2)
        << "three mails, a quest and an offer, and the pig's gift and price, each once";
}

} // namespace

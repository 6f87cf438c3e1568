/*
 * Fills an account's ledger and reads it back through the client's history windows, checking where
 * paging starts and what becomes of late and failed replies. The numbered texts of the changes
 * tell which rows are on the page.
 */
#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"
#include "support/journey.h"

namespace {

class Histories : public Journey {
protected:
    // Each third change takes money and the others add it: Change 3 is -300, Change 4 is +4000.
    void addChanges(int count)
    {
        auto& ledger = sandbox.service<sandbox::Ledger>();
        for (int i = 1; i <= count; ++i)
            ledger.move(account(), MoneyType::Main, i % 3 == 0 ? -i * 100 : i * 1'000, "Mail",
                        "Change " + QString::number(i));
    }
    int fetches(const QString& path) { return int(sandbox.web.requests("stat/" + path).size()); }
};

TEST_F(Histories, TheTransactionsArePagedAndEachOpeningStartsAtTheFirstPage)
{
    addChanges(23);
    for (const QString language : {"en", "ca"}) {
        // The loop variable hides the fixture's member of the same name, hence this->.
        this->language = language;
        startLoggedIn();
        tapAndRest("openHistory");
        ASSERT_TRUE(waitForText("Change 23")) << "the newest first";
        EXPECT_EQ(textOf("pageNumber"), "1");
        shot("history_transactions_" + language);
        // 23 changes make three pages at a page size from 8 to 11.
        tapAndRest("lastPage");
        EXPECT_EQ(textOf("pageNumber"), "3");
        EXPECT_TRUE(sees("Change 1"));
        tapAndRest("close");
        tapAndRest("openHistory");
        EXPECT_EQ(textOf("pageNumber"), "1");
        // The next language starts a new client, while the ledger keeps the changes added before
        // the loop.
        closeClient();
    }
}

TEST_F(Histories, EachAccountTabStartsAtItsFirstPageAndALateReplyOfAnotherTabIsDropped)
{
    addChanges(25);
    settings["lobby"] = "tabbed";
    account().user.activeConfig->mission_tab = false;
    startLoggedIn();
    tapAndRest("menu");
    tapAndRest("openHistory");
    ASSERT_TRUE(waitFor("historyPlay"));
    shot("history_account_plays");
    tapAndRest("historyCash");
    ASSERT_TRUE(waitForText("Change 25"));
    tapAndRest("nextPage");
    EXPECT_EQ(textOf("pageNumber"), "2");
    shot("history_account_cash");

    // A slow reply of the cash-outs comes after the transfers have been chosen.
    std::optional<sandbox::WebCall> held;
    sandbox.web.scriptNext("stat/user-statistic/his-trans/cashout", [&](const sandbox::WebCall& call) { held = call; });
    tapAndRest("historySystem");
    ASSERT_TRUE(held);
    EXPECT_EQ(textOf("pageNumber"), "1") << "a tab starts at its first page";
    tapAndRest("historyTransfer");
    // Answers the held call now that another tab is showing. Change 3 took money, so it would be
    // among the late rows if they were let in.
    sandbox.web.serve(*held);
    wait(1);
    EXPECT_FALSE(sees("Change 3")) << "the cash-outs came too late";
    EXPECT_TRUE(sees("Nothing here yet"));
    shot("history_account_transfers");

    // An HTTP error ends in the failed look, with a retry.
    sandbox.web.scriptNext("stat/user-statistic/his-trans/play",
                           [](const sandbox::WebCall& call) { call.reply("down", 500); });
    tapAndRest("historyPlay");
    EXPECT_TRUE(isShown("retry"));
    // The scripted error covers one request, so the retry is answered by the sandbox as usual.
    tapAndRest("retry");
    EXPECT_FALSE(isShown("retry"));
}

} // namespace

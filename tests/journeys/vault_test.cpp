/*
 * Checks how amounts are read, then moves money into and out of a vault through the client's
 * widgets. After each move the texts on the screen, the amount the sandbox holds and the player's
 * balances have to agree. Request counts show that a double tap sends once and that nothing is
 * repeated after a lost connection. The last test drops the connection at two different moments,
 * because only in one of them has the server already booked the deposit.
 */
#include "engine/widgets/input_field.h"
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/vault_service.h"
#include "ui/dialog_manager.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/amounts.h"

namespace {

TEST(Amounts, AreWholeNumbersAboveZeroThatFit)
{
    // Spaces around the number and leading zeros are dropped. The next line is the largest signed
    // 64-bit value; one more, ending in 808 in the list below, is refused.
    EXPECT_EQ(Amounts::parse(" 0050 "), 50);
    EXPECT_EQ(Amounts::parse("9223372036854775807"), Money(9'223'372'036'854'775'807));
    for (const char* text : {"", " ", "0", "-5", "+5", "12a", "1.5", "1e3", "9223372036854775808", "١٢"})
        EXPECT_EQ(Amounts::parse(text), std::nullopt) << text;
}

class Vault : public WalletJourney {
protected:
    // Once the client has come back and is logged in again.
    bool waitForSession()
    {
        // An open connection is not enough: it must carry an account again, and the loading cover
        // must be gone before the test goes on tapping.
        const bool isBack = waitUntil([&] {
            const QList<sandbox::Connection*> open = sandbox.game.connections();
            return !open.isEmpty() && open.last()->account && !DialogManager::isLoading();
        });
        wait(1);
        return isBack;
    }
    // The cast is unchecked, so the name has to belong to an InputField that is on the screen.
    QString field(const QString& name) { return static_cast<InputField*>(driver.find(name))->text(); }
    // Reads the server's own record, so it can disagree with the label if the client is wrong.
    Money held() { return sandbox.service<sandbox::VaultService>().held(phoneAccount()); }
    void open()
    {
        Screens::open(ScreenName::vault);
        wait(1);
    }
};

TEST_F(Vault, ADepositAWithdrawalByAuthenticatorAndTheirHistoryPages)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    open();
    EXPECT_EQ(textOf("vaultAvailable"), "You can put in " + money(before));
    EXPECT_EQ(textOf("vaultBalance"), "The vault holds 0");
    type("vaultAmount", "250000");
    // Two taps in a row, with no wait between them, must end in the single request counted below.
    tap("vaultDeposit");
    tap("vaultDeposit");
    ASSERT_TRUE(waitForText("250.000 are in the vault."));
    EXPECT_EQ(sandbox.game.requestCount("kst", 1), 1);
    tapAndRest("ok");
    EXPECT_EQ(textOf("vaultBalance"), "The vault holds 250.000") << "asked for again";
    EXPECT_EQ(textOf("vaultAvailable"), "You can put in " + money(before - 250'000));
    EXPECT_EQ(field("vaultAmount"), "");
    shot("vault_in_" + language);
    expectSameBalances();

    tapAndRest("tabVaultOut");
    EXPECT_EQ(textOf("vaultBalance"), "The vault holds 250.000");
    chooseAuthenticator();
    EXPECT_EQ(textOf("otpTypeLabel"), "Code from the authenticator on this phone");
    tapAndRest("getAppCode");
    type("vaultAmount", "100000");
    shot("vault_out_" + language);
    tapAndRest("vaultWithdraw");
    ASSERT_TRUE(waitForText("100.000 are back on your balance."));
    // The authenticator's code travels as token and otp stays empty. Only the end of the request
    // is compared.
    EXPECT_TRUE(
        sandbox.game.lastRequest("kst", 2).endsWith(QString(R"("otp":"","token":"%1"})").arg(appCode()).toUtf8()));
    tapAndRest("ok");
    EXPECT_EQ(held(), 150'000);
    expectSameBalances();

    // Eleven more make two pages.
    tapAndRest("tabVaultIn");
    // Ten deposits of 1 join the two earlier entries, twelve in all. The first page is then
    // deposits only, and the withdrawal and the 250000 move to the second.
    for (int i = 0; i < 10; ++i) {
        type("vaultAmount", "1");
        tapAndRest("vaultDeposit");
        tapAndRest("ok");
    }
    tapAndRest("tabVaultHistory");
    ASSERT_TRUE(waitForText("Deposit"));
    EXPECT_FALSE(sees("Withdrawal")) << "the newest ten first";
    shot("vault_history_" + language);
    tapAndRest("nextPage");
    EXPECT_TRUE(sees("Withdrawal"));
    EXPECT_TRUE(sees("250000"));
    EXPECT_EQ(textOf("pageNumber"), "2");
}

TEST_F(Vault, RefusalsLeaveTheAmountAndNoSpinner)
{
    startWithPhone();
    open();
    // An empty field has its own message; 0 and a number beyond 64 bits share the other. None of
    // the three may reach the server.
    for (const QString& typed : {QString(), QString("0"), QString("99999999999999999999")}) {
        type("vaultAmount", typed);
        tapAndRest("vaultDeposit");
        EXPECT_TRUE(sees(typed.isEmpty() ? "Please enter the amount." : "The amount must be a whole number above 0."))
            << typed.toStdString();
        tapAndRest("ok");
    }
    EXPECT_EQ(sandbox.game.requestCount("kst", 1), 0);

    type("vaultAmount", QString::number(phoneAccount().user.m + 1));
    tapAndRest("vaultDeposit");
    EXPECT_TRUE(sees("You do not have that much")) << "not enough offers the shop";
    EXPECT_EQ(textOf("ok"), "Top up");
    tapAndRest("cancel");
    EXPECT_FALSE(DialogManager::isLoading());
    EXPECT_NE(field("vaultAmount"), "");

    tapAndRest("tabVaultOut");
    type("vaultAmount", "5");
    type("smsCode", "000");
    tapAndRest("vaultWithdraw");
    EXPECT_TRUE(sees("The one-time code is wrong"));
    tapAndRest("ok");
    EXPECT_FALSE(DialogManager::isLoading());
}

TEST_F(Vault, BalancesStayTheServersThroughDropsBeforeARequestAndBeforeItsReply)
{
    startWithPhone();
    open();
    Money held = 0;
    // Each kind of round comes three times: undisturbed, dropped before the request, and dropped
    // before the reply. The amounts differ by round and add up to 9.036, so a lost or doubled
    // deposit shows in the sum.
    for (int round = 0; round < 9; ++round) {
        if (round % 3 == 1) { // the connection drops before the request
            server().drop();
            // Gives the client time to notice the drop; otherwise the check for a session could
            // still see the old one.
            wait(0.5);
            ASSERT_TRUE(waitForSession());
        }
        if (round % 3 == 2) { // the server takes the request, and its answer is lost with the connection
            sandbox.game.scriptNext("kst", 1, [this](const sandbox::Call& call) {
                // Stopping first and serving afterwards books the deposit while its reply has no
                // connection left to travel on. That is why held grows in these rounds too.
                sandbox.game.stop();
                sandbox.game.serve(call);
            });
        }
        type("vaultAmount", QString::number(1000 + round));
        tap("vaultDeposit");
        tap("vaultDeposit");
        wait(1);
        held += 1000 + round;
        if (round % 3 == 2) {
            ASSERT_TRUE(sandbox.game.listen(sandbox.game.port()));
            // The client may not call this a failure or send it again, since the deposit did go
            // through.
            ASSERT_TRUE(waitForText("is not known"));
            ASSERT_TRUE(waitForSession());
        }
        tapAndRest("ok");
        EXPECT_EQ(this->held(), held) << "round " << round;
        expectSameBalances();
        EXPECT_FALSE(DialogManager::isLoading());
        EXPECT_TRUE(static_cast<UIButton*>(driver.find("vaultDeposit"))->isInteractable());
    }
    EXPECT_EQ(sandbox.game.requestCount("kst", 1), 9) << "no double sends, nothing sent again";
}

} // namespace

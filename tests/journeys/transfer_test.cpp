/*
 * Checks how money leaves a player's account: to an agent, to another player or to a bank. Two
 * plain tests cover the text helpers, and the journeys then start with the phone account, open a
 * screen, fill its form and confirm with a code. Each path is checked at both ends, by the request
 * the sandbox received and by the balances afterwards. Requests without a screen are sent through
 * a small view that writes down the replies.
 */
#include "controllers/api/dli.h"
#include "controllers/api/tra.h"
#include "engine/widgets/input_field.h"
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/transfer_service.h"
#include "views/lobby/cash/bank_contacts.h"
#include "views/lobby/cash/dl_item_view.h"

namespace {

TEST(Agents, NameTheShopAboveThePlayerAndFindTheRegion)
{
    QString region;
    // The location holds the shop and the region, parted by a bar. The markup keeps {0} and {1} as
    // places for the caller to fill.
    DLI0_Response agent{.daily_name = "", .displayName = "Lo", .location = "Lotus Corner|Siem Reap"};
    EXPECT_EQ(DLItemView::nameMarkup(agent, &region),
              "<color=#ffa800>{0}</color>\n<color=#eaff00>Nhân vật: {1}</color>");
    EXPECT_EQ(region, "Siem Reap");
    // Without a bar the whole text is the region, and the line for the shop is left out.
    agent.location = "Battambang";
    EXPECT_EQ(DLItemView::nameMarkup(agent, &region), "<color=#eaff00>Nhân vật: {1}</color>");
    EXPECT_EQ(region, "Battambang");
}

TEST(BankHotline, IsDialledAtPlus84WithoutItsLeadingZero)
{
    // Just the digits count, and one leading zero gives way to +84. A number written without that
    // zero gives the same address.
    EXPECT_EQ(BankContacts::hotlineAddress("023.555 0101"), "tel://+84235550101");
    EXPECT_EQ(BankContacts::hotlineAddress("235550101"), "tel://+84235550101");
    // Text without digits gives an empty address, not a bare country prefix.
    EXPECT_EQ(BankContacts::hotlineAddress(" . "), "");
}

// The requests that no screen sends, for a scene's buttons.
struct Sender : ViewBase {
    // Outcomes in the order they arrive, so one comparison checks both the results and their
    // sequence.
    QStringList heard;
    // A refusal is noted as service, request type and error code: "tra12 3" is error 3 to request
    // 12 of tra.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override
    {
        heard << code + QString::number(type) + " " + QString::number(error.code);
    }
    // The APIs report errors to this view and success to their lambda. Being declared after heard,
    // they are destroyed before the list they write to.
    CashTransferApi transferApi{this, [this](const OkResponse&) { heard << "sent"; }};
    TransferGoldToDLApi agentApi{this, [this](const OkResponse&) { heard << "to agent"; }};
    RefundDLApi refundApi{this, [this](const OkResponse&) { heard << "refunded"; }};
};

class Transfer : public WalletJourney {
protected:
    // Enough top-ups for a transfer to an agent. The form test lowers this to 49'999 to be turned
    // away.
    Transfer() { phoneAccount().user.total_trans = 100'000; }

    sandbox::TransferService& agents() { return sandbox.service<sandbox::TransferService>(); }
    // The cast is unchecked, so the name must belong to an InputField.
    QString field(const QString& name) { return static_cast<InputField*>(driver.find(name))->text(); }
    void fill(const QString& to, const QString& amount, const QString& note)
    {
        type("transferTo", to);
        type("transferAmount", amount);
        type("transferNote", note);
    }
};

TEST_F(Transfer, AnAgentTransferAnEditedReceiverPaidAsAPlayerAndAnOrder)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::agents);
    wait(1);
    ASSERT_TRUE(sees("Golden Star"));
    shot("agents_" + language);
    tapAndRest("agentTransfer0");
    EXPECT_TRUE(isShown("transferAgent"));
    EXPECT_EQ(field("transferTo"), "StarAgent");
    type("transferAmount", "30000");
    type("transferNote", "for chips");
    typeSmsCode();
    shot("transfer_agent_" + language);
    tap("transfer");
    // The second tap comes before the reply and must not pay twice, which the request count below
    // confirms.
    tap("transfer");
    ASSERT_TRUE(waitForText("The Gem were sent."));
    EXPECT_EQ(sandbox.game.requestCount("dli", 2), 1);
    EXPECT_TRUE(sandbox.game.lastRequest("dli", 2).startsWith(
        R"({"daily_id":"501","display_name":"StarAgent","money":30000,"description":"for chips")"));
    tapAndRest("ok");
    EXPECT_EQ(agents().agents()[0].received, 30'000);

    // The same form, a receiver edited by hand: a player is paid.
    Screens::open(ScreenName::agents);
    wait(1);
    tapAndRest("agentTransfer1");
    EXPECT_EQ(field("transferTo"), "LotusAgent");
    type("transferTo", "LuckyFox");
    // Once the receiver no longer matches the agent, the agent mark goes and the payment is sent
    // as tfb instead of dli. The dli count therefore stays at 1.
    EXPECT_FALSE(isShown("transferAgent"));
    type("transferAmount", "20000");
    type("transferNote", "thanks");
    typeSmsCode();
    tapAndRest("transfer");
    ASSERT_TRUE(waitForText("The Gem were sent."));
    tapAndRest("ok");
    EXPECT_EQ(sandbox.game.requestCount("dli", 2), 1);
    EXPECT_TRUE(sandbox.game.lastRequest("tfb", 0).startsWith(R"({"display_name":"LuckyFox","description":"thanks")"));
    EXPECT_EQ(account().user.m, 12'450'000 + 20'000);
    // The 30.000 to the agent and the 20.000 to the player make 50.000, and no fee is taken from
    // either side.
    EXPECT_EQ(phoneAccount().user.m, before - 50'000);
    expectSameBalances();

    Screens::open(ScreenName::agents);
    wait(1);
    tapAndRest("agentOrder1");
    EXPECT_EQ(textOf("orderAgent"), "Order from LotusAgent");
    // The phone is filled in from the account, and the order sends it without further typing.
    EXPECT_EQ(field("orderPhone"), sandbox::Accounts::phone);
    type("orderAmount", "500000");
    type("orderNote", "after six");
    shot("agent_order_" + language);
    tapAndRest("orderBuy");
    EXPECT_TRUE(sees("LotusAgent will call you back at 0912345678."));
    // An order sends the agent's id as a number, while the transfer above sends it as a string.
    EXPECT_EQ(sandbox.game.lastRequest("dli", 5),
              R"({"daily_id":502,"money":500000,"phone":"0912345678","info":"after six"})");
}

TEST_F(Transfer, TheFormChecksInTurnAndATopUpComesFirst)
{
    startWithPhone();
    Screens::open(ScreenName::cashOut);
    wait(1);
    tapAndRest("tabTransfer");
    const Money all = phoneAccount().user.m;
    // The cases share one form and depend on their order: each step mends what the previous
    // message complained of, so the next check is reached. The amounts test the limit from both
    // sides, with one more than the balance refused and the full balance accepted.
    const QList<std::pair<std::function<void()>, QString>> cases{
        {[] {}, "Please enter the receiver's display name."},
        {[this] { type("transferTo", "LuckyFox"); }, "Please enter the amount."},
        {[this] { type("transferAmount", "0"); }, "The amount must be a whole number above 0."},
        {[this, all] { type("transferAmount", QString::number(all + 1)); }, "You do not have that much."},
        {[this, all] { type("transferAmount", QString::number(all)); }, "Please write a note."},
        {[this] { type("transferNote", "x"); }, "Please enter the one-time code."},
    };
    for (const auto& [act, message] : cases) {
        act();
        tapAndRest("transfer");
        EXPECT_TRUE(sees(message)) << message.toStdString();
        tapAndRest("ok");
    }
    // Six refusals, and none of them reached the server.
    EXPECT_EQ(sandbox.game.requestCount("tfb", 0), 0);
    tapAndRest("otpType");
    EXPECT_TRUE(isShown("appCode")) << "the transfer switches the kind of code at once";

    // One short of the needed top-up. The notice then comes in place of the form, so nothing can
    // be filled in first.
    phoneAccount().user.total_trans = 49'999;
    startWithPhone();
    Screens::open(ScreenName::agents);
    wait(1);
    tapAndRest("agentTransfer0");
    EXPECT_TRUE(sees("50.000")) << "the top-up that a transfer to an agent needs";
    EXPECT_FALSE(isShown("transfer"));
}

TEST_F(Transfer, BankDetailsSavedThenACashOutByAuthenticator)
{
    settings["debug"] = true;
    startWithPhone();
    const Money before = phoneAccount().user.m;
    Screens::open(ScreenName::cashOut);
    wait(1);
    tapAndRest("cashOutBank");
    ASSERT_TRUE(isShown("saveBank")) << "no bank details yet";
    // A name made of spaces counts as empty.
    type("bankHolder", "   ");
    tapAndRest("saveBank");
    EXPECT_TRUE(sees("Tên chủ thẻ ATM cannot be empty"));
    tapAndRest("ok");
    type("bankHolder", "Tran Thi B");
    // Five digits are one too few; the number saved below has exactly the least length, six.
    type("bankNumber", "12345");
    tapAndRest("saveBank");
    EXPECT_TRUE(sees("Số thẻ ATM must from 6 to 32 characters"));
    tapAndRest("ok");
    tapAndRest("bankChoice");
    tapAndRest("choice:Lotus Bank");
    EXPECT_EQ(textOf("bankChoice"), "Lotus Bank");
    type("bankNumber", "123456");
    type("bankBranch", "Riverside");
    shot("bank_info_" + language);
    tapAndRest("saveBank");
    ASSERT_TRUE(waitForText("Your bank account is saved."));
    tapAndRest("ok");
    // The client's copy of the user and the server's account must both hold the new details.
    EXPECT_EQ(loggedInUser()->bankAccount, "123456");
    EXPECT_EQ(phoneAccount().user.bankId, "lotus");
    EXPECT_TRUE(isShown("cashOutBank")) << "back on the cash-out page";

    // The same button now leads to the cash-out form, because bank details exist.
    tapAndRest("cashOutBank");
    ASSERT_TRUE(isShown("bankCashOut"));
    tapAndRest("bankCashOut");
    EXPECT_TRUE(sees("Please choose the bank."));
    tapAndRest("ok");
    tapAndRest("bankChoice");
    // A bank other than the saved one, so the request shows that the form's own choice is sent.
    tapAndRest("choice:River Bank");
    type("bankNumber", "99887766");
    type("bankHolder", "Tran Thi B");
    type("bankAmount", "70000");
    type("bankNote", "rent");
    chooseAuthenticator();
    tapAndRest("getAppCode");
    shot("bank_cash_out_" + language);
    tapAndRest("bankCashOut");
    ASSERT_TRUE(waitForText("70.000 are on their way to the account ending in 766."));
    // With the authenticator chosen, its code travels as the token and otp stays empty.
    EXPECT_EQ(sandbox.game.lastRequest("bnk", 1),
              QString(R"({"bankId":"river","bankNumber":"99887766","bankAccountName":"Tran Thi B","money":70000,)"
                      R"("description":"rent","token":"%1","otp":""})")
                  .arg(appCode())
                  .toUtf8());
    tapAndRest("ok");
    EXPECT_EQ(phoneAccount().user.m, before - 70'000);
    expectSameBalances();
    // The closing quote after 123456 limits the search to a value that ends there, so a longer run
    // of digits does not match.
    for (const QString& secret : {QString("99887766"), QString("123456\""), appCode()})
        EXPECT_FALSE(log().contains(secret)) << "the log shows no account number or code";
}

TEST_F(Transfer, TheOlderTransferByNameAndTheRefundOfATransferToAnAgent)
{
    startWithPhone();
    const Money before = phoneAccount().user.m;
    const QString me = phoneAccount().user.userId;
    // The sender hangs on an empty item, since it needs a place in the scene but shows nothing.
    auto* sender = Node::create<Sender>(show("Item {}"));
    sender->transferApi.sendRequest("LuckyFox", me, Money(20'000), "thanks");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("tra", 12),
              QString(R"({"displayName":"LuckyFox","userId":"%1","money":20000,"description":"thanks"})").arg(me));
    EXPECT_EQ(account().user.m, 12'450'000 + 20'000);
    // The balance from before the first transfer is now 20.000 too much, so this is error 3. The
    // next two, from another user's id and to the sender's own name, are error 1.
    sender->transferApi.sendRequest("LuckyFox", me, before, "all of it");
    sender->transferApi.sendRequest("LuckyFox", account().user.userId, Money(1), "not mine");
    sender->transferApi.sendRequest("BraveTiger", me, Money(1), "to myself");
    wait(1);
    EXPECT_EQ(sender->heard, QStringList({"sent", "tra12 3", "tra12 1", "tra12 1"}));
    expectSameBalances();

    sender->heard.clear();
    sender->agentApi.sendRequest("501", "StarAgent", Money(30'000), "chips", "", appCode());
    wait(1);
    // The id exists once the server has handled the transfer, so it is read after the wait.
    const QString transfer = sandbox.service<sandbox::TransferService>().agentTransfers().value(0).id;
    sender->refundApi.sendRequest(transfer);
    // The repeated refund is refused just like the unknown "T99", so the money returns once.
    sender->refundApi.sendRequest(transfer);
    sender->refundApi.sendRequest("T99");
    wait(1);
    EXPECT_EQ(sender->heard, QStringList({"to agent", "refunded", "dli3 1", "dli3 1"})) << "refunded once";
    EXPECT_EQ(sandbox.game.lastRequest("dli", 3), R"({"tran_id":"T99"})");
    // The 30.000 came back from the agent, whose total is 0 again; what is still missing is the
    // 20.000 sent to the player.
    EXPECT_EQ(phoneAccount().user.m, before - 20'000);
    EXPECT_EQ(sandbox.service<sandbox::TransferService>().agents()[0].received, 0);
    expectSameBalances();
}

} // namespace

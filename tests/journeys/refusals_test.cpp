#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "ui/dialog_manager.h"
#include "ui/widgets/ui_button.h"

namespace {

// Every form of the wallet refuses in the same three ways: its own check of what is missing, the offer of the shop
// when the server says the player is short (code 3), and the server's message for any other refusal. None of them
// leaves a spinner or a locked button, and none sends more than one request.
class Refusals : public WalletJourney {
protected:
    struct Form {
        const char* name;
        std::function<void()> open;
        QString missing; // what tapping with nothing filled in says; empty when the form then only waits
        std::function<void()> fill;
        QString button;
        const char* service;
        int type;
    };

    void openShopAt(const QString& tab)
    {
        Screens::open(ScreenName::shop);
        wait(1);
        tapAndRest("close");
        tapAndRest(tab);
    }
    void openCashOutAt(const QString& tab)
    {
        Screens::open(ScreenName::cashOut);
        wait(1);
        tapAndRest(tab);
    }
    void openScreen(const QString& name)
    {
        Screens::open(name);
        wait(1);
    }
    void choose(const QString& chooser, const QString& choice)
    {
        tapAndRest(chooser);
        tapAndRest("choice:" + choice);
    }
    void expectNothingLeftHanging(const Form& form)
    {
        EXPECT_FALSE(DialogManager::isLoading()) << form.name;
        const auto* button = static_cast<UIButton*>(driver.find(form.button));
        ASSERT_TRUE(button) << form.name;
        EXPECT_TRUE(button->isInteractable()) << form.name;
    }
};

TEST_F(Refusals, OfEveryFormOneTable)
{
    auto& user = phoneAccount().user;
    user.total_trans = 100'000;
    user.bankId = "lotus";
    user.bankAccount = "123456";
    user.bankAccountName = "Tran Thi B";
    user.bankBranchName = "Riverside";
    startWithPhone();

    const QList<Form> forms{
        {"deposit",
         [this] {
             openShopAt("tabDeposit");
             tapAndRest("package0");
         },
         "Please enter your phone number.", [this] { type("depositPhone", "0977123456"); }, "depositContinue", "cam",
         3},
        {"card top-up", [this] { tapAndRest("tabCard"); }, "Please choose the card's carrier.",
         [this] {
             tapAndRest("carrier0");
             tapAndRest("faceValue0");
             type("cardCode", "123456789012");
             type("cardSerial", "98765432101");
         },
         "cardTopUp", "cam", 2},
        {"card cash-out", [this] { openScreen(ScreenName::cashOutCard); }, "Please choose the card's carrier.",
         [this] {
             tapAndRest("carrier2");
             tapAndRest("faceValue2");
             type("smsCode", "123456");
         },
         "cardCashOut", "cas", 3},
        {"MetFone card", [this] { openCashOutAt("tabMetfone"); }, "Please choose a value.",
         [this] { tapAndRest("faceValue1"); }, "metfoneCashOut", "cam", 6},
        {"wallet cash-out", [this] { openCashOutAt("tabWalletOut"); }, "Please choose a value.",
         [this] {
             tapAndRest("faceValue0");
             type("walletAccount", "A-77");
             type("walletHolder", "Sok Dara");
             type("walletPhone", "012345678");
         },
         "walletCashOut", "cam", 5},
        {"bank cash-out",
         [this] {
             openScreen(ScreenName::cashOut);
             tapAndRest("cashOutBank");
         },
         "Please choose the bank.",
         [this] {
             choose("bankChoice", "River Bank");
             type("bankNumber", "99887766");
             type("bankHolder", "Tran Thi B");
             type("bankAmount", "70000");
             type("bankNote", "rent");
             type("smsCode", "123456");
         },
         "bankCashOut", "bnk", 1},
        {"vault deposit", [this] { openScreen(ScreenName::vault); }, "Please enter the amount.",
         [this] { type("vaultAmount", "5000"); }, "vaultDeposit", "kst", 1},
        {"vault withdrawal",
         [this] {
             openScreen(ScreenName::vault);
             tapAndRest("tabVaultOut");
         },
         "Please enter the amount.",
         [this] {
             type("vaultAmount", "5000");
             type("smsCode", "123456");
         },
         "vaultWithdraw", "kst", 2},
        {"transfer", [this] { openCashOutAt("tabTransfer"); }, "Please enter the receiver's display name.",
         [this] {
             type("transferTo", "LuckyFox");
             type("transferAmount", "1000");
             type("transferNote", "thanks");
             type("smsCode", "123456");
         },
         "transfer", "tfb", 0},
        {"agent order",
         [this] {
             openScreen(ScreenName::agents);
             tapAndRest("agentOrder1");
         },
         "Please enter the amount.",
         [this] {
             type("orderAmount", "500000");
             type("orderNote", "after six");
         },
         "orderBuy", "dli", 5},
        {"exchange", [this] { openScreen(ScreenName::buySilver); }, "",
         [this] { choose("exchangeChoice", "50.000 Gem"); }, "exchange", "tra", 10},
    };

    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        form.open();
        tapAndRest(form.button);
        if (!form.missing.isEmpty()) {
            EXPECT_TRUE(sees(form.missing));
            tapAndRest("ok");
        }
        EXPECT_EQ(sandbox.game.requestCount(form.service, form.type), 0) << "the form's own check sends nothing";
        expectNothingLeftHanging(form);

        form.fill();
        sandbox.game.failNext(form.service, form.type, 3, "You are short of Gem for this.");
        tap(form.button);
        tapAndRest(form.button);
        EXPECT_TRUE(sees("You are short of Gem for this."));
        EXPECT_EQ(textOf("ok"), "Top up") << "code 3 offers the shop";
        tapAndRest("cancel");
        expectNothingLeftHanging(form);

        sandbox.game.failNext(form.service, form.type, sandbox::GameServer::refused, "Not now, says the server.");
        tapAndRest(form.button);
        EXPECT_TRUE(sees("Not now, says the server."));
        EXPECT_NE(textOf("ok"), "Top up");
        tapAndRest("ok");
        expectNothingLeftHanging(form);
        EXPECT_EQ(sandbox.game.requestCount(form.service, form.type), 2) << "a double tap sends once";
    }
    expectSameBalances();
}

} // namespace

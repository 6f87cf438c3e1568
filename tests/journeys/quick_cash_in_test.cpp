#include "core/broadcast_manager.h"
#include "hub/screen_names.h"
#include "journeys/wallet_journey.h"
#include "sandbox/services/cash_in_service.h"
#include "views/common/wallet_notices.h"
#include "views/lobby/cash/quick_cash_in.h"

namespace {

TEST(QuickCashInRows, ListSmsTwiceAPriceWhileAllowedAndNumberTheProductsApart)
{
    const QList<CardType> offers{{1, CardType::store, 0, "A", 20'000, 20'000, 22'000, "a"},
                                 {2, CardType::sms, 0, "SMS", 0, 0, 0, ""},
                                 {3, CardType::store, 0, "B", 100'000, 100'000, 110'000, "b"},
                                 {4, 9, 0, "odd", 1, 1, 1, "c"}};
    const QList<QuickCashIn::Row> rows = QuickCashIn::rowsOf(offers, true, true);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].index, 20'000);
    EXPECT_EQ(rows[2].index, 100'000);
    EXPECT_EQ(rows[3].index, 1) << "the second product, whatever lies between";
    EXPECT_EQ(rows[3].amount, 110'000) << "the VIP amount";
    EXPECT_EQ(rows[1].amount, 0) << "no SMS package is known yet";
    EXPECT_EQ(QuickCashIn::rowsOf(offers, false, false).size(), 2);
}

class QuickTopUp : public WalletJourney {};

TEST_F(QuickTopUp, ACardAtTheTableRefreshesTheMissions)
{
    startWithPhone();
    QObject listener;
    int stale = 0;
    BroadcastManager<DailyMissionsStale>::BroadcastRegister(&listener, [&](const DailyMissionsStale&) { ++stale; });
    const Money before = phoneAccount().user.m;
    const sandbox::CashInService::Card card = sandbox.service<sandbox::CashInService>().issueCard(2, 50'000);
    Screens::open(ScreenName::quickCashIn);
    wait(1);
    EXPECT_EQ(textOf("offerName0"), "A handful of Gem");
    EXPECT_EQ(textOf("offerAmount0"), "22.000");
    tapAndRest("carrier2");
    EXPECT_EQ(textOf("quickCarrier"), "Vinaphone") << "this form's own order";
    type("cardCode", card.pin);
    type("cardSerial", card.serial);
    shot("quick_cash_in_" + language);
    tapAndRest("cardTopUp");
    ASSERT_TRUE(waitForText("Nạp thành công, đại gia được nhận 50.000 Gem"));
    EXPECT_TRUE(sandbox.game.lastRequest("tra", 0).endsWith(R"("cardType":"vinaphone","cardPrice":0})"));
    tapAndRest("ok");
    EXPECT_EQ(stale, 1);
    EXPECT_EQ(phoneAccount().user.m, before + 50'000);
    EXPECT_EQ(textOf("walletMoney"), money(before + 50'000));
    expectSameBalances();

    tapAndRest("offer1");
    EXPECT_TRUE(sees("Nhận: 18.000 Gem")) << "an SMS row opens the SMS popup at its price";
}

} // namespace

/*
 * Checks the player strip and the lobby card built on it, by storing a user, announcing the change
 * and reading the labels. Balances can also change alone through UpdateUserMoney(), which carries
 * the amount and its currency. Each test continues from the labels and currency icons that the
 * previous announcement left.
 */
#include "config/client_configs.h"
#include "core/broadcast.h"
#include "support/kit_test.h"
#include "views/common/player/user_lobby_info_view.h"

namespace {

struct PlayerInfo : KitTest {
    void showStrip(const char* format)
    {
        // The format is spliced in as the name of an enum value, so it must be one that
        // UserLobbyInfoView has.
        show(QByteArray("import Portal.Views\nUserLobbyInfoView { moneyFormat: UserLobbyInfoView.") + format + R"(
            Column {
                Label { objectName: "displayName" } Label { objectName: "money" } Label { objectName: "moneyK" }
                Label { objectName: "phone" } Label { objectName: "joinDate" } Label { objectName: "vipName" }
                Item { objectName: "objKim"; width: 1; height: 1 } Item { objectName: "objKimK"; width: 1; height: 1 }
            }
        })");
    }
    void logIn(User user)
    {
        // The user must be stored first, because the announcement carries no data and the views
        // take what is stored at that moment.
        clientConfigs().User = std::move(user);
        Broadcast::UpdateUserInfo();
    }
};

TEST_F(PlayerInfo, TheStripShortensMasksAndFollowsTheBalances)
{
    showStrip("Full");
    // Before a login the strip reads "Vip 0", whereas the lobby card further down shows "Vip "
    // without a number.
    EXPECT_EQ(textOf("vipName"), "Vip 0");
    EXPECT_EQ(textOf("money"), "");

    logIn({.displayName = "TwelveLetter",
           .phone = "0912345678",
           .created = 1'700'000'000,
           .m = 1'234'567,
           .mk = 86'000,
           .vip = 3});
    EXPECT_EQ(textOf("displayName"), "TwelveLetter");
    // Seven of the ten digits are masked and the last three stay readable.
    EXPECT_EQ(textOf("phone"), "*******678");
    // 1'700'000'000 is 22:13:20 UTC on that day, so a zone two or more hours ahead would already
    // show the 15th.
    EXPECT_EQ(textOf("joinDate"), "14/11/2023");
    EXPECT_EQ(textOf("money"), "1.234.567");
    EXPECT_EQ(textOf("vipName"), "Vip 3");

    logIn({.displayName = "ThirteenChars", .phone = "123", .m = 5});
    EXPECT_EQ(textOf("displayName"), "ThirteenCh..");
    // Three digits would all be readable, so nothing is shown. A user without a creation time
    // likewise has no date instead of one in 1970.
    EXPECT_EQ(textOf("phone"), "");
    EXPECT_EQ(textOf("joinDate"), "");

    Broadcast::UpdateUserMoney(2'500'000, MoneyType::Second);
    EXPECT_EQ(textOf("moneyK"), "2.500.000");
    EXPECT_TRUE(isShown("objKimK") && !isShown("objKim"));
    // A currency that the strip does not show changes neither the amounts nor which icon is
    // visible.
    Broadcast::UpdateUserMoney(9, MoneyType::FishCoins);
    EXPECT_EQ(textOf("money"), "5");
    EXPECT_TRUE(isShown("objKimK"));

    // Without a user the labels are emptied and do not keep the last player's data.
    clientConfigs().User.reset();
    Broadcast::UpdateUserInfo();
    EXPECT_EQ(textOf("displayName"), "");
    EXPECT_EQ(textOf("moneyK"), "");
}

TEST_F(PlayerInfo, TheShortFormSuitsASmallCard)
{
    showStrip("Short");
    logIn({.displayName = "Fox", .m = 1'234'567});
    // Two decimals at most, after a comma. The card's 86K and 2,5M show that trailing zeros are
    // left out.
    EXPECT_EQ(textOf("money"), "1,23M");
}

// The lobby's card shows one currency at a time: the second after a refresh, else the one that changed last.
TEST_F(PlayerInfo, TheCardShowsTheCurrencyThatChangedLast)
{
    show(R"(import Portal.Views
        import Portal.Lobby
        LobbyUserInfoView { moneyFormat: UserLobbyInfoView.Short
            Column {
                Label { objectName: "displayName" } Label { objectName: "money" } Label { objectName: "moneyK" }
                Label { objectName: "vipName" }
                Item { objectName: "objKim"; width: 1; height: 1 } Item { objectName: "objKimK"; width: 1; height: 1 }
            }
        })");
    EXPECT_EQ(textOf("vipName"), "Vip ");

    logIn({.displayName = "Fox", .m = 1'234'567, .mk = 86'000, .vip = 2});
    EXPECT_EQ(textOf("money"), "1,23M");
    EXPECT_EQ(textOf("moneyK"), "86K");
    EXPECT_EQ(textOf("vipName"), "Vip 2");
    EXPECT_TRUE(isShown("objKimK") && !isShown("objKim"));

    Broadcast::UpdateUserMoney(2'500'000, MoneyType::Main);
    EXPECT_EQ(textOf("money"), "2,5M");
    EXPECT_TRUE(isShown("objKim") && !isShown("objKimK"));
    // The main currency stays in front, since fish coins do not count as the one that changed
    // last.
    Broadcast::UpdateUserMoney(7, MoneyType::FishCoins);
    EXPECT_EQ(textOf("money"), "2,5M");
    EXPECT_TRUE(isShown("objKim") && !isShown("objKimK"));
    Broadcast::UpdateUserMoney(1'500, MoneyType::Second);
    EXPECT_EQ(textOf("moneyK"), "1,5K");
    EXPECT_TRUE(isShown("objKimK") && !isShown("objKim"));
}

} // namespace

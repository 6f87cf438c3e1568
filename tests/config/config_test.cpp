/*
 * Checks the game table's lookups between codes, games and bundle names, and the settings loader's
 * handling of missing and bad keys.
 */
#include "config/app_settings.h"
#include "config/game_helper.h"
#include "support/printers.h"

namespace {

using namespace GameHelper;

TEST(GameTable, MapsCodesAndBundles)
{
    EXPECT_EQ(GetGameEnumFromId("TLN"), GameEnum::TLMN);
    EXPECT_EQ(GetGameEnumFromId("xdg"), GameEnum::XocDia);
    EXPECT_EQ(GetGameEnumFromId("lho"), GameEnum::PokerLongHo);
    EXPECT_EQ(GetGameEnumFromId("pkj"), GameEnum::SuperPoker);
    // The lookup trims nothing and is no inverse of GetGameId, whose TLM is not found here.
    EXPECT_FALSE(GetGameEnumFromId(" tln") || GetGameEnumFromId("tlm") || GetGameEnumFromId({}));

    EXPECT_EQ(GetGameId(GameEnum::TLMN), "TLM");
    EXPECT_EQ(GetGameId(GameEnum(-1)), "NULL");
    EXPECT_EQ(GetGameAssetBundleName(GameEnum::SlotMachine, 3), "scene/slotmachine/3");
    EXPECT_EQ(GetGameAssetBundleName(GameEnum::SlotMachine45, 3), "scene/slotmachine45/");
}

TEST(AppSettings, FallBackToTheDefaultsAndNameABadKey)
{
    QString error;
    EXPECT_EQ(AppSettings::load({{"lobby", "tabbed"}}, error).value().xorKey, "WQ3ZRDUX");

    const QJsonObject bad{{"debug", "maybe"}, {"xorKey", "short"}, {"lobby", "x"}, {"currentServer", 9}, {"typo", 1}};
    // Each bad key is loaded alone, so the error has to name that key and cannot pass by naming
    // another.
    for (const QString& key : bad.keys()) {
        EXPECT_FALSE(AppSettings::load({{key, bad[key]}}, error));
        EXPECT_TRUE(error.contains(key)) << error;
    }
}

} // namespace

/*
 * Checks rules of the session that need no game connection: how the session key is encrypted for
 * the server, how a deep link turns into campaign data, and which items the server's switches let
 * the player see. The key test stands alone, while the other two open a client on the sandbox.
 */
#include "config/server_configs.h"
#include "core/big_int.h"
#include "platform/settings_store.h"
#include "session/connection/campaign.h"
#include "session/connection/key_exchange.h"
#include "support/client_test.h"
#include "ui/active_object.h"

namespace {

using SessionRules = ClientTest;

TEST(KeyExchange, EncryptsTheKeyBlockWithRawRsa)
{
    // The block is 0x01 followed by the bytes of "edcba", so 1 65 64 63 62 61 in hexadecimal. With
    // exponent 1 and a larger modulus it comes out unchanged, and spaces, 0x and a final L are
    // ignored. A modulus equal to the block leaves 0, which is written as an empty string and is
    // still a result. Numbers that are empty, zero, negative, not hexadecimal or longer than
    // maxBits give no result; the last has one digit of four bits too many.
    const std::pair<CRT0_Push, std::optional<QString>> cases[] = {
        {{"FFFFFFFFFFFFFFFF", "1"}, "16564636261"}, // the block itself: 0x01, then the key backwards
        {{" 0xffffffffffffffffL ", "0x1L"}, "16564636261"},
        {{"C7F1D5A3B9E2468D", "10001"}, "56E045D77D2704D1"},
        {{"16564636261", "3"}, ""},
        {{"", "10001"}, std::nullopt},
        {{"C7F1", {}}, std::nullopt},
        {{"0", "3"}, std::nullopt},
        {{"-C7F1", "3"}, std::nullopt},
        {{"C7G1", "3"}, std::nullopt},
        {{QString(BigInt::maxBits / 4 + 1, u'F'), "3"}, std::nullopt},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(encryptSessionKey("abcde", key), expected) << key.n.left(20);
}

TEST_F(SessionRules, ADeepLinkBecomesCampaignDataUndecoded)
{
    // Has to come before openClient, which loads the settings into the client.
    settings["subChanel"] = "shop";
    openClient();
    const SettingsStore& store = SettingsStore::Instance();
    // Refused are a link without a query, a part without an equals sign, a repeated key and an
    // empty query. None may leave a stored channel behind, though two of them name one.
    for (const char* link : {"app://open", "app://?channel=a&broken", "app://?channel=a&channel=b", "app://?"})
        EXPECT_FALSE(campaignFromLink(link)) << link;
    EXPECT_FALSE(store.hasKey("channel"));

    // A value ends at its second equals sign and the query at its second question mark. So
    // utm_source loses "=c", x is empty, and "channel=late" reaches neither the data nor the
    // store.
    EXPECT_EQ(json::serialize(campaignFromLink("app://open?utm_source=a%20b=c&x=?channel=late")),
              R"({"listQuere":{"utm_source":"a%20b","x":""},"channel":"ostrevan","sub_channel":"shop",)"
              R"("utm_source":"a%20b","utm_campaign":null,"clientInfo":null,"platform":"android",)"
              R"("platformVersion":null,"device_id":null,"utm_medium":null,"utm_term":null,"utm_content":null,)"
              R"("MCC":null,"MNC":null,"macAddress":null,"sim_ID":null})");
    EXPECT_EQ(store.text("tarno_utm_source"), "a%20b");
    EXPECT_FALSE(store.hasKey("channel"));
    EXPECT_EQ(defaultCampaign().sub_channel, "shop");
}

TEST_F(SessionRules, SwitchesShowAndHideTheirItems)
{
    openClient();
    ActiveConfig& switches = serverConfigs().ActiveConfig;
    switches = {.vip = true, .cashout_bank = true, .cashin_card = true};
    show(R"(Item {
        Item { id: bank; objectName: "bank"; width: 9; height: 9 }
        Item { id: card; objectName: "card"; width: 9; height: 9 }
        Item { id: apple; objectName: "apple"; width: 9; height: 9 }
        ActiveObject { activeConfig: "cashout_bank"; lstObject: [bank] }
        ActiveObject { activeConfig: "cashin_card"; lstObject: [card] }
        ActiveObject { objectName: "vip"; activeConfig: "vip"; width: 9; height: 9 }
        ActiveObjectPlf { activeOnIOS: true; target: apple }
    })");
    // Names come in the order of this list, whatever the order on the screen, so one string can be
    // compared.
    const auto shown = [this] {
        QStringList names{"bank", "card", "vip", "apple"};
        names.removeIf([this](const QString& name) { return !isShown(name); });
        return names.join(u' ');
    };
    // The bank's own switch is on, but it also needs cashout, as the card needs none_iap below.
    // The apple is meant for iOS and stays hidden throughout.
    EXPECT_EQ(shown(), "vip");

    switches.cashout = true;
    ActiveObject::UpdateState(true);
    EXPECT_EQ(shown(), "bank vip");
    switches.none_iap = true;
    ActiveObject::UpdateState(true);
    EXPECT_EQ(shown(), "bank card vip");
    // False hides the bank and the card although their switches are still on, but leaves vip
    // alone.
    ActiveObject::UpdateState(false);
    EXPECT_EQ(shown(), "vip");
}

} // namespace

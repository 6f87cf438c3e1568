/*
 * Pins how described records become JSON text and come back, which input is refused, and two
 * helpers built around such payloads. readEnvelope takes the data text out of a response, and
 * maskCredentials blanks secret values before a payload is logged. The records below are described
 * with Boost.Describe, which lists their members for the mapper. Most tests run a table of
 * payloads and compare with the same text, or with what a full parse gives.
 */
#include "core/json.h"
#include "core/log_manager.h"
#include "core/network/response_object.h"
#include "support/printers.h"

namespace {

// b stands before a, so declared order differs from alphabetical order, and a starts at 7, so a
// kept default can be told from a zero.
struct Inner {
    int b{};
    int a = 7;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (b, a))

struct Record {
    qint64 money{};
    QString text;
    QList<Inner> rows;
    std::optional<Inner> extra;
    QMap<QString, QString> map;
    float rate{};
};
BOOST_DESCRIBE_STRUCT(Record, (), (money, text, rows, extra, map, rate))

// A record that holds itself, and one that looks at what it was read from somewhere inside lists and maps.
struct Tree {
    QList<Tree> branches;
};
BOOST_DESCRIBE_STRUCT(Tree, (), (branches))
struct Looks {
    // The hook does nothing; that it exists is enough to make readsOnlyItself false, since it is
    // handed the object the record was read from.
    void afterRead(const QJsonObject&) {}
};
BOOST_DESCRIBE_STRUCT(Looks, (), ())
struct HoldsLooks {
    // The hook sits under a map, a list and an optional, so the check has to look through all
    // three.
    QMap<QString, QList<std::optional<Looks>>> deep;
};
BOOST_DESCRIBE_STRUCT(HoldsLooks, (), (deep))

static_assert(json::readsOnlyItself<Record>() && json::readsOnlyItself<QList<Record>>());
static_assert(!json::readsOnlyItself<Looks>() && !json::readsOnlyItself<HoldsLooks>());
static_assert(!json::readsOnlyItself<Tree>(), "a record that may hold itself without end is not known to be pure");

TEST(Json, RoundTripsInDeclaredOrder)
{
    // The values break easily: 9007199254740993 is 2^53 + 1, which a double would turn into
    // ...992, and 97.69 has to come back short although a float holds it inexactly. A null text
    // and an empty one must also stay apart, as null and "".
    for (
        const QByteArray text : {
            R"({"money":9223372036854775807,"text":null,"rows":[],"extra":null,"map":{},"rate":0})",
            R"({"money":-9223372036854775808,"text":"","rows":[{"b":1,"a":2}],"extra":{"b":3,"a":4},"map":{},"rate":97.69})",
            R"({"money":9007199254740993,"text":"\"Tài\\\n\u0001{","rows":[],"extra":null,"map":{"k":"v"},"rate":1})",
            R"({"money":1,"text":"\"Tai\\\n\u0001{","rows":[],"extra":null,"map":{"\"":"a text in ASCII that is longer than sixty-four characters, as few texts are"},"rate":1})",
        }) {
        EXPECT_EQ(json::serialize(json::parse<Record>(text).value()), text);
    }
}

TEST(Json, AbsentAndNullMembersKeepTheirDefaults)
{
    // A bare null and an empty payload also give a record full of defaults, not a failure. Callers
    // that need a real object must check for one themselves, as the envelope test does.
    for (const QByteArray text : {"{}", R"({"a":null,"other":[1]})", "null", ""})
        EXPECT_EQ(json::parse<Inner>(text).value().a, 7) << text.toStdString();
}

struct Reserved {
    QList<int> slots_;
};
// Qt's headers define slots as a macro, so a member cannot plainly have that name; the underscore
// avoids it and is left out of the JSON key.
BOOST_DESCRIBE_STRUCT(Reserved, (), (slots_))

TEST(Json, AMemberEndingInAnUnderscoreGoesByTheNameWithoutIt)
{
    const QByteArray text = R"({"slots":[4]})";
    EXPECT_EQ(json::parse<Reserved>(text).value().slots_, QList<int>({4}));
    EXPECT_EQ(json::serialize(Reserved{{4}}), text);
}

TEST(Json, ConvertsOnlyWhereNothingIsLost)
{
    // Text that is a whole number fits an integer, a number becomes text with all its digits, and
    // 3.0 counts as the integer 3.
    const Record loose = json::parse<Record>(R"({"money":"12","text":9007199254740993,"rows":[{"b":3.0}]})").value();
    EXPECT_EQ(loose.money, 12);
    EXPECT_EQ(loose.text, "9007199254740993");
    EXPECT_EQ(loose.rows[0].b, 3);

    // One bad member fails the whole record. The large integers are each one past their type's
    // maximum, 2^63 for money and 2^31 for b, and 1e300 is beyond a float.
    for (const QByteArray text :
         {R"({"money":1.5})", R"({"money":9223372036854775808})", R"({"money":true})", R"({"rows":[{"b":2147483648}]})",
          R"({"rows":{}})", R"({"text":[]})", R"({"rate":1e300})", "[]", "{", "1],[2"}) {
        EXPECT_FALSE(json::parse<Record>(text)) << text.toStdString();
    }
}

// The record's text is cut from the payload's bytes where it can be, and must then be what the mapper reads from the
// whole; anything unusual is left to the mapper.
TEST(Json, EnvelopeGivesTheRecordsTextAsTheMapperWould)
{
    struct Case {
        QByteArray payload;
        // Whether the text can be cut from the bytes. False does not mean unreadable: a repeated
        // or escaped key is still an object for the mapper, while a missing comma fails both ways.
        bool isCut;
    };
    const Case cases[] = {
        {R"({"status":true,"error":null,"data":"{\"n\":\"T\u00e0i \\\/ \ud83c\udfb2\",\"v\":[1]}"})", true},
        {" { \"error\" : {\"code\":3,\"message\":\"}\\\"\"} , \"data\" : \"Tài\\n\" , \"x\":[{\"data\":1}] } ", true},
        {R"({"status":true,"data":""})", true},
        {R"({"status":true,"data":"a","data":"b"})", false},
        {R"({"status":true,"d\u0061ta":"a"})", false},
        {R"({"status":true,"data":{"n":1}})", false},
        {R"({"status":true,"data":5})", false},
        {R"({"status":true,"data":null})", false},
        {R"({"status":true,"data":"\ud83c"})", false},
        {R"({"status":true,"data":"\x"})", false},
        {"{\"data\":\"a\tb\"}", false},
        {"{\"data\":\"T\xc3\\n\"}", false},
        {"{\"data\":\"\\n\x80\"}", false},
        {"{\"data\":\"\xe2\x82\xac\\u00e0\xf0\x9f\x8e\xb2\"}", true},
        {R"({"status":true,"data":"a)", false},
        {R"({"status":true "data":"a"})", false},
        {R"(["data","a"])", false},
    };
    for (const auto& [payload, isCut] : cases) {
        SCOPED_TRACE(payload.toStdString());
        QByteArray rest = payload;
        EXPECT_EQ(json::takeTextMember(rest, QLatin1StringView("data")).has_value(), isCut);
        // Cutting changes the bytes handed in; a refusal must leave them untouched, because the
        // mapper then needs the whole payload.
        EXPECT_EQ(rest == payload, !isCut);

        std::optional<ResponseObject> whole;
        // parse would take null or empty input as a default record, so only an object counts as an
        // envelope here.
        if (json::parseValue(payload).isObject())
            whole = json::parse<ResponseObject>(payload);
        const std::optional<ResponseObject> envelope = readEnvelope(payload);
        ASSERT_EQ(envelope.has_value(), whole.has_value());
        if (envelope) {
            EXPECT_EQ(envelope->data, whole->data);
            EXPECT_EQ(envelope->status, whole->status);
        }
    }
    EXPECT_EQ(readEnvelope(R"({"data":"\"T\u00e0i\""})")->data, "\"Tài\"");
    EXPECT_FALSE(readEnvelope("null"));
    EXPECT_FALSE(readEnvelope(""));
}

TEST(Log, MasksCredentialsAlsoInsideAnEnvelope)
{
    // The password holds an escaped quote and ends in an escaped backslash, so masking must not
    // stop at the first quote. spin and code stay, since keys are matched whole and not by their
    // ending.
    const QString plain = R"({"userName":"ann","userPassword":"a\"b\\","pin":1234,"smsCode":"99","spin":5,"code":3})";
    const QString masked = R"({"userName":"ann","userPassword":"***","pin":***,"smsCode":"***","spin":5,"code":3})";
    EXPECT_EQ(maskCredentials(plain), masked);

    // Inside an envelope the payload is a text, so its quotes and backslashes are escaped once
    // more. Masking has to give the same result as masking first and wrapping afterwards.
    const auto envelope = [](const QString& data) {
        return QString(json::serialize(ResponseObject{true, {}, data.toUtf8()}));
    };
    EXPECT_EQ(maskCredentials(envelope(plain)), envelope(masked));

    const QString money = R"({"cardSerial":"51","cardCode":"77","signedData":"{}","signature":"s","bankNumber":"0123",)"
                          R"("bankAccount":"9","bankAccountName":"Ann","price":20000})";
    EXPECT_EQ(maskCredentials(money),
              R"({"cardSerial":"***","cardCode":"***","signedData":"***","signature":"***",)"
              R"("bankNumber":"***","bankAccount":"***","bankAccountName":"***","price":20000})");
}

} // namespace

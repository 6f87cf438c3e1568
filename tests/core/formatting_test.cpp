/*
 * Checks the helpers for money, clock times and escaped or spaced texts against literal results.
 * Money goes through one table, each amount through both formatters, while the other helpers get
 * single calls on edge cases. The tests share no state and may run in any order.
 */
#include "core/date_time_utils.h"
#include "core/string_class.h"
#include "support/printers.h"

namespace {

using namespace StringClass;

TEST(Formatting, Money)
{
    const struct {
        Money amount;
        QString full;
        // Rounded to two decimals after the unit is chosen, so 999'999 stays 1000K while 1'999'999
        // becomes 2M. Negative amounts are not shortened, only grouped, and with commas instead of
        // points.
        QString brief;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1'500, "1.500", "1,5K"},
        {999'999, "999.999", "1000K"},
        {1'050'000, "1.050.000", "1,05M"},
        {1'234'567, "1.234.567", "1,23M"},
        {1'999'999, "1.999.999", "2M"},
        {1'000'000'001, "1.000.000.001", "1B"},
        {-999, "-999", "-999"},
        {-5'000, "-5.000", "-5,000"},
        {INT64_MAX, "9.223.372.036.854.775.807", "9223372036,85B"},
        {INT64_MIN, "-9.223.372.036.854.775.808", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, full, brief] : cases) {
        EXPECT_EQ(FormatFormMoney(amount), full);
        EXPECT_EQ(FormatMoney(amount), brief);
    }
    EXPECT_EQ(FormatFormMoney(1234.9f), "1.234");
}

TEST(Formatting, Times)
{
    EXPECT_EQ(ConvertSecondToTime(65), "01:05");
    EXPECT_EQ(ConvertSecondToTime(65, true), "00:01:05");
    // 90'000 seconds are 25 hours; the full day drops out and one hour is left.
    EXPECT_EQ(ConvertSecondToTime(90'000), "01:00:00");
    EXPECT_EQ(ConvertSecondToTime(59.9996), "01:00");
    // The clock reading counts as it stands: the offset of an hour is not taken off, and the half
    // second is cut.
    EXPECT_EQ(DateTimeUtils::ToUnixTime(QDateTime({1970, 1, 1}, {0, 0, 2, 500}, Qt::OffsetFromUTC, 3600)), 2);
    EXPECT_TRUE(DateTimeUtils::FromUnixTime(INT64_MAX).isValid());
}

TEST(Formatting, Texts)
{
    // Only the shape is checked, not that each part is at most 255.
    EXPECT_TRUE(IsIPv4("999.1.1.1"));
    EXPECT_FALSE(IsIPv4("1.2.3") || IsIPv4("1.2.3.4\n"));
    EXPECT_EQ(RemoveMultiSpace("  a \t b  "), "a b");
    EXPECT_EQ(RemoveSpace("  a \t b  "), "ab");
    EXPECT_EQ(HtmlEncode("a<à"), "a&lt;&#224;");
    EXPECT_EQ(HtmlDecode("&amp;lt;"), "&lt;");
    EXPECT_EQ(ConvertUniCodeToJson("Tài"), "T\\u00e0i");
    EXPECT_EQ(ConvertJsonToUnicode("T\\u00e0i"), "Tài");
}

} // namespace

/*
 * Checks how top-up card amounts are worked out and filtered before they are offered, and how a
 * shop link is filled in.
 */
#include "views/lobby/cash/card_rates.h"
#include "views/lobby/cash/shop_page.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CardRates, ReckonInSinglePrecisionAndTruncate)
{
    EXPECT_EQ(CardRates::amountFor(10'000, 1.2f), 12'000);
    EXPECT_EQ(CardRates::amountFor(100'000, 1.2f), 120'000);
    // 0.95f lies slightly below 0.95, so in double precision the product would be 9499.9999 and
    // truncate to 9499. Rounded to single precision it is exactly 9500.
    EXPECT_EQ(CardRates::amountFor(10'000, 0.95f), 9'500);
    EXPECT_EQ(CardRates::amountFor(3, 0.5f), 1) << "toward zero";
    // A rate that is no number, a negative one and a product too large for Money all give 0.
    EXPECT_EQ(CardRates::amountFor(10'000, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(CardRates::amountFor(10'000, -1), 0);
    EXPECT_EQ(CardRates::amountFor(std::numeric_limits<Money>::max(), 4), 0);
}

TEST(CardRates, SkipWhatCouldNotBeSentAndKeepToTheButtons)
{
    const QList<QList<Money>> values{{10'000, 0, 20'000, -5, 50'000, 100'000}, {10'000}};
    const QList<QList<float>> rates{{1, 1, std::numeric_limits<float>::infinity(), 1, 1.5f}};
    const CardRates::Prices prices = CardRates::pricesOf(values, rates, 0, 8);
    // 0 and -5 are no face values, 20'000 has an infinite rate and 100'000 has none, which leaves
    // two.
    EXPECT_EQ(prices.faceValues, (QList<Money>{10'000, 50'000})) << "no rate for the last one";
    EXPECT_EQ(prices.multipliers, (QList<float>{1, 1.5f}));
    EXPECT_EQ(CardRates::pricesOf(values, rates, 0, 1).faceValues.size(), 1);
    EXPECT_TRUE(CardRates::pricesOf(values, rates, 1, 8).faceValues.isEmpty()) << "a carrier without rates";
    EXPECT_TRUE(CardRates::pricesOf(values, rates, 7, 8).faceValues.isEmpty());
    EXPECT_TRUE(CardRates::pricesOf(values, rates, -1, 8).faceValues.isEmpty());

    // Indexes outside 0 to 3 and repeats drop out; the rest keep their order.
    EXPECT_EQ(CardRates::offered({3, -1, 0, 9, 3, 1}, 4), (QList<int>{3, 0, 1}));
}

TEST(ShopLink, EncodesWhatItFillsIn)
{
    EXPECT_EQ(ShopPage::shopLink("https://shop.example/pay?u={0}&s={1}&again={0}", "10 01&x=1", "a/b+c"),
              "https://shop.example/pay?u=10%2001%26x%3D1&s=a%2Fb%2Bc&again=10%2001%26x%3D1");
}

} // namespace

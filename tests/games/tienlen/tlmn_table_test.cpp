/*
 * Checks the small helpers of the card table that work without a scene: the list of chosen cards
 * and the texts for icons, balance changes and chat. An icon travels as chat text, a number
 * between bars, so iconChat writes what iconNumber reads.
 */
#include "games/tienlen/tlmn_table.h"
#include "support/printers.h"

namespace {

TEST(TLMNTable, TheChoiceKeepsItsOrderAndEachCardOnce)
{
    TLMNSelection chosen;
    // Choosing 30 again neither doubles nor moves it, and dropping 12, which was not chosen,
    // changes nothing.
    chosen.select(30);
    chosen.select(5);
    chosen.select(30);
    chosen.unselect(12);
    EXPECT_EQ(chosen.ids(), (QList<int>{30, 5}));
    chosen.unselect(30);
    EXPECT_EQ(chosen.ids(), QList<int>{5});
}

TEST(TLMNTable, OnlyAMarkedNumberOfOneOrMoreIsAnIcon)
{
    // A bar is needed at both ends, and a single bar cannot serve as both. Bars further in are
    // left out, so |3|3| reads as 33.
    const struct {
        QString text;
        std::optional<int> icon;
    } cases[] = {
        {"|3|", 3},          {"|12|", 12},         {"|0|", std::nullopt}, {"|-1|", std::nullopt}, {"|x|", std::nullopt},
        {"|", std::nullopt}, {"||", std::nullopt}, {"3", std::nullopt},   {"|3", std::nullopt},   {"|3|3|", 33},
    };
    for (const auto& [text, icon] : cases)
        EXPECT_EQ(TLMNText::iconNumber(text), icon) << text;
    EXPECT_EQ(TLMNText::iconChat(4), "|4|");
}

TEST(TLMNTable, TextsOfChangesAndChat)
{
    EXPECT_EQ(TLMNText::balanceChange(1'500), "+1.500");
    EXPECT_EQ(TLMNText::balanceChange(-26'000), "-26.000");
    EXPECT_EQ(TLMNText::balanceChange(0), "0");
    // Repeated spaces and repeated line feeds shrink to one, but nothing is trimmed: the last
    // space stays, and a text of blanks becomes one blank.
    EXPECT_EQ(TLMNText::cleanChat("Good   luck\r\n\n\nfriend  "), "Good luck\r\nfriend ");
    EXPECT_EQ(TLMNText::cleanChat("     "), " ");
}

} // namespace

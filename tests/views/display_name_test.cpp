/*
 * Checks that names of up to 12 characters show whole and longer ones keep their first 10 plus
 * "..".
 */
#include "views/common/player/display_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayName, ALongNameIsCutAtACharacter)
{
    const QString fish = QString::fromUtf8("🐟");
    // Two code points that read as one character, as the fish is two UTF-16 units. Counting units
    // would shorten twelve of either.
    const QString accented = QString::fromUtf8("e\u0301");
    const struct {
        QString name;
        QString shown;
    } names[] = {
        {"LuckyFox1234", "LuckyFox1234"},
        {"LuckyFox12345", "LuckyFox12.."},
        {fish.repeated(12), fish.repeated(12)},
        {fish.repeated(13), fish.repeated(10) + ".."},
        {accented.repeated(13), accented.repeated(10) + ".."},
        {"", ""},
    };
    for (const auto& [name, shown] : names)
        EXPECT_EQ(display_name::shortened(name), shown) << name.toStdString();
}

} // namespace

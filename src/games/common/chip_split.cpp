/*
 * Draws chips greedily, working on positions sorted by value so that the caller's list may be in
 * any order.
 */
#include "games/common/chip_split.h"

#include <algorithm>

namespace chips {

QList<int> split(const QList<Money>& values, Money amount, int most)
{
    QList<int> byValue; // positions of the usable values, the largest first
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] > 0)
            byValue.append(i);
    }
    std::ranges::stable_sort(byValue, std::greater{}, [&values](int i) { return values[i]; });

    QList<int> drawn;
    if (byValue.isEmpty())
        return drawn;
    const Money smallest = values[byValue.last()];
    // With values 100, 500, 1000 and an amount of 1750, the passes draw one 1000, one 500 and two
    // 100s, leaving 50. The condition ensures that some value fits, so the search below cannot
    // come back empty.
    while (amount >= smallest && drawn.size() < most) {
        const auto fits = std::ranges::find_if(byValue, [&](int i) { return values[i] <= amount; });
        const Money count = std::min<Money>(amount / values[*fits], most - drawn.size());
        for (Money n = 0; n < count; ++n)
            drawn.append(*fits);
        amount -= count * values[*fits];
    }
    // The 50 left over becomes a third chip of 100, if the limit allows one.
    if (amount > 0 && drawn.size() < most)
        drawn.append(byValue.last());
    return drawn;
}

} // namespace chips

/*
 * Turns throws into counts, marks and pictures, and keeps the stakes behind re-bet and double.
 * During a round the slot totals gather in the current list; paying copies them to the last list
 * and raises a flag that refuses further bets until a step other than paying lowers it.
 */
#include "games/bautom/bau_tom_rules.h"

namespace bau_tom {
namespace {
// Gourd, crab, shrimp, fish, rooster and deer, as the slots stand on the table.
const QStringList faceEmoji{"🍐", "🦀", "🦐", "🐟", "🐓", "🦌"};
} // namespace

std::array<int, bcc::faces> faceCounts(const QList<int>& dice)
{
    std::array<int, bcc::faces> counts{};
    for (const int value : dice) {
        // The value is used as an index, so the check must come first.
        if (bcc::isFace(value))
            ++counts[value];
    }
    return counts;
}

Mark markOf(int count)
{
    return count == 2 ? Mark::Double : count == 3 ? Mark::Triple : Mark::None;
}

QString faceArt(int face)
{
    return bcc::isFace(face) ? "emoji/" + faceEmoji[face] : QString();
}

QStringList faceArts()
{
    QStringList arts;
    for (int face = 0; face < bcc::faces; ++face)
        arts << faceArt(face);
    return arts;
}

QList<QList<int>> stripOf(const QList<QList<int>>& oldestFirst, int places)
{
    QList<QList<int>> shown;
    // Throws A, B, C with two places give C, B.
    for (auto throwIt = oldestFirst.rbegin(); throwIt != oldestFirst.rend() && shown.size() < places; ++throwIt)
        shown.append(*throwIt);
    return shown;
}

void Stakes::step(int index)
{
    if (index == bcc::Step::paying)
        pay();
    else
        m_isPaid = false;
    // Must follow pay(), which copies this list.
    m_current.clear();
}

void Stakes::pay()
{
    // When the paying step comes first, step() has emptied the current list by the time the payout
    // calls this again; a second copy would wipe the re-bet list.
    if (std::exchange(m_isPaid, true))
        return;
    m_last = m_current;
}

bool Stakes::ownBet(int slotId, Money totalOnSlot)
{
    if (m_isPaid || !bcc::isFace(slotId))
        return false;
    m_current.set(slotId, totalOnSlot);
    return true;
}

} // namespace bau_tom

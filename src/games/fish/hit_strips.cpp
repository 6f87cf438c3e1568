#include "games/fish/hit_strips.h"

namespace fish {

bool HitStrips::build(const std::vector<Target>& targets, double halfWidth)
{
    m_built = false;
    if (!(halfWidth > 0 && halfWidth < farLimit))
        return false;
    m_halfWidth = halfWidth;
    const std::size_t strips = std::max<std::size_t>(1, std::size_t(std::ceil(2 * halfWidth / stripWidth)));
    m_lastStrip = double(strips - 1);
    m_words = (targets.size() + 63) / 64;
    m_bits.assign(strips * m_words, 0);
    // Wider than the reach by far more than the rounding of a meet's sums, which could otherwise take in a place a
    // hair beyond it.
    constexpr double margin = 1e-6;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        const double radius = std::sqrt(target.radiusSquared);
        // A target that is not a number would meet any bullet: read one by one, it still does.
        if (!(std::abs(target.x) + radius < farLimit && std::abs(target.y) < farLimit))
            return false;
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        std::uint64_t* word = &m_bits[i / 64];
        const int last = stripOf(target.x + radius + margin);
        for (int strip = stripOf(target.x - radius - margin); strip <= last; ++strip)
            word[std::size_t(strip) * m_words] |= bit;
    }
    m_built = true;
    return true;
}

} // namespace fish

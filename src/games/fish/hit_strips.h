// The fish that a bullet may meet at a step, and where the sea finds the first one that it does: with many bullets in
// flight, by strips across the sea's width, so that each bullet reads only the fish that reach into its own strip.
#pragma once

#include <QPointF>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

class SeaFish;

namespace fish {

// A fish that bullets may hit, where it is at this step, in world units.
struct Target {
    double x;
    double y;
    double radiusSquared;
    SeaFish* fish;
};

// "Not beyond" rather than "within", so that a place that is not a number counts as met.
inline bool meets(QPointF at, const Target& target)
{
    const double dx = at.x() - target.x;
    const double dy = at.y() - target.y;
    return !(dx * dx + dy * dy > target.radiusSquared);
}

class HitStrips {
public:
    static constexpr double stripWidth = 1; // in world units
    // A place or a reach beyond this, in world units, is none that a sea has: with one, the targets are read one by
    // one.
    static constexpr double farLimit = 1e6;

    // Sorts the targets into strips across the sea, from -halfWidth to halfWidth; a target goes into each strip that
    // its reach overlaps. False, and nothing sorted, where a place or a radius is not a number or lies beyond farLimit.
    bool build(const std::vector<Target>& targets, double halfWidth);
    void clear() { m_built = false; }
    bool isBuilt() const { return m_built; }

    // The index of the first of the targets, in their order, that the place meets and `takes` accepts, or -1: the
    // same as reading them one by one, which it does unless they are sorted and the place is a number: one that is
    // not meets every target.
    template <class Takes>
    int firstMet(const std::vector<Target>& targets, QPointF at, Takes takes) const
    {
        if (!m_built || !std::isfinite(at.x()) || std::isnan(at.y())) {
            for (std::size_t i = 0; i < targets.size(); ++i)
                if (meets(at, targets[i]) && takes(targets[i]))
                    return int(i);
            return -1;
        }
        const std::uint64_t* words = m_bits.data() + std::size_t(stripOf(at.x())) * m_words;
        for (std::size_t word = 0; word < m_words; ++word)
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
                const std::size_t i = word * 64 + std::size_t(std::countr_zero(bits));
                if (meets(at, targets[i]) && takes(targets[i]))
                    return int(i);
            }
        return -1;
    }

private:
    // Clamped as a number, so that a place beyond the walls falls in the strip at that wall; at or above 0, the
    // number is cut to its whole part as it would be rounded down.
    int stripOf(double x) const { return int(std::clamp((x + m_halfWidth) / stripWidth, 0.0, m_lastStrip)); }

    bool m_built = false;
    double m_halfWidth = 0;
    double m_lastStrip = 0;
    std::size_t m_words = 0; // of each strip
    // Strip by strip, a bit for each target, in the targets' order, set where its reach overlaps the strip.
    std::vector<std::uint64_t> m_bits;
};

} // namespace fish

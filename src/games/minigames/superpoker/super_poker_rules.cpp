/*
 * Plain functions without shared state work out the buttons of a state, the pay of a bet, the next
 * bet level and a tidy list of held cards. Each depends on its arguments alone, so they can be
 * called in any order.
 */
#include "games/minigames/superpoker/super_poker_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

SuperPokerControls controlsOf(PKJGameState state, bool showsDeal)
{
    // Every button starts disabled, and a state switches on only its own; PAY therefore leaves
    // nothing to tap.
    SuperPokerControls controls{.showsDeal = showsDeal};
    switch (state) {
    case PKJGameState::DEAL:
        controls.showsDeal = true;
        controls.deal = controls.min = controls.max = true;
        break;
    case PKJGameState::HOLD:
        controls.deal = true;
        break;
    case PKJGameState::DOUBLE:
        controls.showsDeal = false;
        controls.collect = controls.doubleUp = true;
        break;
    case PKJGameState::BIG_OR_SMALL:
        controls.big = controls.small = controls.collect = true;
        break;
    case PKJGameState::PAY:
        break;
    }
    return controls;
}

std::optional<Money> payOf(Money bet, float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // float.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, rate);
    if (error != std::errc())
        return std::nullopt;

    // Digits and a power of ten: "2.3" is 23 × 10^-1, "1e+20" is 1 × 10^20.
    const std::string_view written(text, end);
    const bool isNegative = written.starts_with('-');
    __int128 digits = 0;
    int exponent = 0;
    bool isFraction = false;
    std::size_t at = isNegative ? 1 : 0;
    for (; at < written.size() && written[at] != 'e'; ++at) {
        if (written[at] == '.') {
            isFraction = true;
            continue;
        }
        digits = digits * 10 + (written[at] - '0');
        // Each digit after the point lowers the exponent by one.
        exponent -= isFraction ? 1 : 0;
    }
    if (at < written.size())
        exponent += std::stoi(std::string(written.substr(at + 1)));

    constexpr __int128 limit = std::numeric_limits<Money>::max();
    // A 64-bit bet times the few digits of a float fits easily into 128 bits.
    __int128 pay = __int128(bet) * (isNegative ? -digits : digits);
    for (; exponent > 0; --exponent) {
        pay *= 10;
        // Checked at every step, so that the product cannot outgrow 128 bits either.
        if (pay > limit || pay < -limit)
            return std::nullopt;
    }
    // For 15 × 0.25 this starts at 375 and goes through 37 to 3; a pay of 0 can stop early.
    for (; exponent < 0 && pay != 0; ++exponent)
        pay /= 10;
    if (pay > limit || pay < -limit)
        return std::nullopt;
    return Money(pay);
}

int stepLevel(int level, int count, int step)
{
    if (count <= 0)
        return 0;
    // The remainder of a negative number is negative in C++, hence the added count: from level 0
    // of 5, a step of -1 gives -1, then 4.
    return ((level + step) % count + count) % count;
}

QList<int> heldPositions(QList<int> held, int handSize)
{
    held.removeIf([handSize](int position) { return position < 0 || position >= handSize; });
    // unique removes only neighbours that are equal, so the sort has to come first.
    std::ranges::sort(held);
    held.erase(std::unique(held.begin(), held.end()), held.end());
    return held;
}

// A playing card, and its two characters on the wire.
#pragma once

#include <QString>

#include <optional>

struct Card {
    int CardNumber{}; // 1 for the ace up to 13
    int CardType{};   // 0 hearts, 1 diamonds, 2 clubs, 3 spades

    // A hexadecimal rank and a decimal suit, such as "d3". Another length gives the empty card; other characters give
    // nothing.
    static std::optional<Card> fromWire(const QString& text);
    static Card randomCard();

    bool operator==(const Card&) const = default;
};

// The rules of the super poker window that need no widget: its states and the buttons that each allows, the pay of a
// row of the table, and the bet levels.
#pragma once

#include "core/money.h"

#include <QList>

#include <optional>

enum class PKJGameState { DEAL, HOLD, DOUBLE, BIG_OR_SMALL, PAY };

struct SuperPokerControls {
    bool showsDeal = true; // else the double-up's buttons show
    bool deal = false;
    bool min = false;
    bool max = false;
    bool collect = false;
    bool doubleUp = false;
    bool big = false;
    bool small = false;
};

// What the player may tap in a state. HOLD and BIG_OR_SMALL keep what shows from the state before.
SuperPokerControls controlsOf(PKJGameState state, bool showsDeal);

// The bet times the rate, cut towards zero, reckoned from the rate as it is written at its shortest (2.3, not
// 2.29999995), so that 100 × 2.3 pays 230. Nothing for a pay beyond 64 bits or a rate that is not a number.
std::optional<Money> payOf(Money bet, float rate);

// One level up or down, round the ends of the list.
int stepLevel(int level, int count, int step);

// The held positions as the server takes them: ascending, each once, on the hand.
QList<int> heldPositions(QList<int> held, int handSize);

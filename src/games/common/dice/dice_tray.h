// Three dice that lie still or tumble.
#pragma once

#include "games/common/dice/dice_view.h"

class DiceTray : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double rollTime = 2;

    // Shows the dice at rest, or hides them when the values are no throw.
    void showAtRest(const QList<int>& values);
    // The dice tumble and come to rest on the values; wait on the tween for that.
    Tween roll(const QList<int>& values);
    void hide();

private:
    void showTumble(double progress);

    Refs<DiceView> m_dice{this, "die"};
    Tween m_roll;
};

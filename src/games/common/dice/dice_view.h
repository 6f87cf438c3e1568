// A die whose faces are dealt so that a chosen one is on top when it has turned through all of them.
#pragma once

#include "engine/widgets/picture.h"
#include "games/common/dice/dice.h"

class DiceView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // The picture, 0 to 5, that is on top at rest. The others follow it in order.
    void SetResult(int result) { m_result = result; }
    // Shows the face that is so many turns before the one at rest.
    void showTurn(int turnsLeft) { face->setSource(dice::artOf((m_result + turnsLeft) % dice::faces + 1)); }

private:
    Ref<Picture> face{this, "face"};
    int m_result = 0;
};

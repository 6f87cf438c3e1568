// One level in the VIP page's row of levels: passed, the player's own, or still ahead.
#pragma once

#include "engine/node.h"
#include "engine/ref.h"

class VipIconView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(bool isSelected, bool isFull)
    {
        objSelected->setVisible(isSelected);
        objFull->setVisible(isFull);
    }

private:
    Ref<> objSelected{this, "vipIconSelected"};
    Ref<> objFull{this, "vipIconFull"};
};

// Makes the items inside it sparkle, afresh each time it becomes active, and lets them go out after 25 seconds.
#pragma once

#include "engine/node.h"

class AutoDisable : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onActivated() override;
    void onDeactivated() override { AutoDisableParticle(); }

private:
    void AutoDisableParticle();
};

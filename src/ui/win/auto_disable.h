// Makes the items inside it sparkle, afresh each time it becomes active or is told to sparkle while active, and lets
// them go out after 25 seconds.
#pragma once

#include "engine/node.h"
#include "engine/tween.h"

#include <vector>

class AutoDisable : public Node {
    Q_OBJECT
    QML_ELEMENT
    // While false the items stay out, shown or not: unlike hiding it, putting them out so walks nothing inside it.
    Q_PROPERTY(bool sparkling READ isSparkling WRITE setSparkling)

public:
    bool isSparkling() const { return m_sparkling; }
    void setSparkling(bool sparkling);

protected:
    void onActivated() override;
    void onDeactivated() override { AutoDisableParticle(); }

private:
    void sparkle();
    void AutoDisableParticle();

    bool m_sparkling = true;
    // Put out by their handles: a search of the running tweens for each item cost more than the rest of it.
    std::vector<Tween> m_swells;
};

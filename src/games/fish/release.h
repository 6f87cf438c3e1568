// Takes its object away by itself: after a delay once it starts, or when told to.
#pragma once

#include "engine/node.h"

namespace fish {

class Release : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Seconds from its start; 0 or less waits for ReleaseNow.
    Q_PROPERTY(double delay MEMBER delay)

public:
    // The object that goes: the one it is placed in.
    void ReleaseNow();

    double delay = 0;

protected:
    void onStarted() override;
    void onActivated() override;

private:
    void waitForDue();

    double m_due = -1; // on the clock, once it is counting
};

} // namespace fish

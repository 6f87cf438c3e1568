// A node that turns for as long as it is active.
#pragma once

#include "engine/node.h"

#include <cmath>

class Rotor : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Degrees a second, counter-clockwise.
    Q_PROPERTY(double speed MEMBER m_speed)

protected:
    void onCreated() override { enableFrames(); }
    void onFrame(double seconds) override { setAngle(this, std::fmod(angleOf(this) + m_speed * seconds, 360)); }

private:
    double m_speed = -360;
};

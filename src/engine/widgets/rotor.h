// A node that turns for as long as it is active and turning.
#pragma once

#include "engine/node.h"

#include <cmath>

class Rotor : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Degrees a second, counter-clockwise.
    Q_PROPERTY(double speed MEMBER m_speed)
    // Holds its angle while false, shown or not: unlike hiding it, stopping it so touches nothing inside it.
    Q_PROPERTY(bool turning READ isTurning WRITE setTurning)

public:
    bool isTurning() const { return m_turning; }
    void setTurning(bool turning)
    {
        if (std::exchange(m_turning, turning) == turning || !isCreated())
            return;
        turning ? enableFrames() : disableFrames();
    }

protected:
    void onCreated() override
    {
        if (m_turning)
            enableFrames();
    }
    void onFrame(double seconds) override { setAngle(this, std::fmod(angleOf(this) + m_speed * seconds, 360)); }

private:
    double m_speed = -360;
    bool m_turning = true;
};

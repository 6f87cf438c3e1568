// A bar that is filled from 0 to 1.
#pragma once

#include "engine/node.h"

// Clamps to 0..1 before comparing with the stored value, so setting 1.7 on a full bar keeps 1 and
// emits nothing.
class ProgressBar : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarBase)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

public:
    double value() const { return m_value; }
    void setValue(double value)
    {
        // NaN fails the test value > 0 and so becomes 0.
        value = value > 0 ? std::min(value, 1.0) : 0;
        if (std::exchange(m_value, value) != value)
            emit valueChanged();
    }

signals:
    void valueChanged();

private:
    double m_value = 0;
};

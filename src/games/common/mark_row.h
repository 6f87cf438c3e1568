// A row of lamps of which the first few are lit: a streak, or the way to a jackpot.
#pragma once

#include "engine/node.h"

class MarkRow : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER m_value NOTIFY valueChanged)

public:
    void SetStreakValue(int value)
    {
        if (std::exchange(m_value, value) != value)
            emit valueChanged();
    }

signals:
    void valueChanged();

private:
    int m_value = 0;
};

// A bar whose place, from 0 to 1, the player sets by touching or dragging it.
#pragma once

#include "engine/event.h"
#include "engine/widgets/control.h"

class ShareSlider : public Control {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)

public:
    double value() const { return m_value; }
    void setValue(double value);

    Event<double> onValueChanged;

signals:
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void follow(const QMouseEvent* event);

    double m_value = 0;
};

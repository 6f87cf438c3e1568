/*
 * Turns presses and drags into a value from 0 to 1, and tells listeners only when it changes.
 */
#include "games/taixiu/share_slider.h"

#include <QMouseEvent>

void ShareSlider::setValue(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (std::exchange(m_value, value) == value)
        return;
    emit valueChanged();
    onValueChanged.fire(value);
}

void ShareSlider::mousePressEvent(QMouseEvent* event)
{
    Control::mousePressEvent(event);
    follow(event);
}

void ShareSlider::mouseMoveEvent(QMouseEvent* event)
{
    Control::mouseMoveEvent(event);
    follow(event);
}

void ShareSlider::follow(const QMouseEvent* event)
{
    // A bar without width would divide by zero. A press at 50 on a width of 200 gives 0.25.
    if (isInteractable() && width() > 0)
        setValue(event->position().x() / width());
}

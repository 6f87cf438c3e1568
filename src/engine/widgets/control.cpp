/*
 * Turns mouse events into a single press, held in canvas coordinates. Moves may begin a drag or
 * report leaving; a release, a lost grab or disabling ends it through one shared function.
 * Handlers then run in order: up, end of drag and, for a release inside, click.
 */
#include "engine/widgets/control.h"

#include "engine/stage.h"

namespace {
constexpr double dragThreshold = 8;
}

Control::Control()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Control::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void Control::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    // The mouse release that follows then finds no press and brings no click.
    if (!interactable)
        release();
    m_interactable = interactable;
    emit interactableChanged();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (!m_interactable || m_pressed)
        return;
    follow(event);
    m_pointer.pressPosition = m_pointer.position;
    m_pressed = m_inside = true;
    emit pressedChanged();
    OnPointerDown(m_pointer);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    follow(event);
    // 6 across and 6 up is about 8.5 and starts a drag; 5 and 5, about 7.1, does not.
    if (!m_dragging && QLineF(m_pointer.pressPosition, m_pointer.position).length() >= dragThreshold) {
        m_dragging = true;
        OnBeginDrag(m_pointer);
    }
    if (m_dragging)
        OnDrag(m_pointer);
    const bool isInside = contains(mapFromScene(event->scenePosition()));
    if (std::exchange(m_inside, isInside) && !isInside)
        OnPointerExit(m_pointer);
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    follow(event);
    release();
    if (m_inside && isActive())
        OnPointerClick(m_pointer);
}

void Control::mouseUngrabEvent()
{
    release();
}

void Control::follow(const QMouseEvent* event)
{
    const QQuickItem* canvas = Stage::Instance().canvas();
    m_pointer.position = fromQt(canvas, canvas->mapFromScene(event->scenePosition()));
}

void Control::release()
{
    // Cleared before the handlers run, so a second call, as from an ungrab, does nothing.
    if (!std::exchange(m_pressed, false) || isDestroyed())
        return;
    emit pressedChanged();
    OnPointerUp(m_pointer);
    if (std::exchange(m_dragging, false))
        OnEndDrag(m_pointer);
}

// The base of everything that a finger works: it turns pointer events into press, release, click and drag.
#pragma once

#include "engine/node.h"

// A control that is not interactable still swallows the touch, so nothing behind it is hit by mistake.
class Control : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlBase)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    // Positions are from the canvas's centre with y up.
    struct Pointer {
        QPointF position;
        QPointF pressPosition;
    };

    Control();

    // The caption; in a field, what was typed.
    QString text() const { return m_text; }
    void setText(const QString& text);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);
    bool isPressed() const { return m_pressed; }

signals:
    void textChanged();
    void interactableChanged();
    void pressedChanged();

protected:
    // A release is followed by a click when the pointer is still on the control and nothing took it away.
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    // Call setKeepMouseGrab(true) to be dragged inside something that scrolls.
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void follow(const QMouseEvent* event);
    void release();

    QString m_text;
    Pointer m_pointer;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_inside = false;
    bool m_dragging = false;
};

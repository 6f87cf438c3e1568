// A button that follows the finger around the screen. A release is a tap only if the button has not moved.
#pragma once

#include "ui/widgets/ui_button.h"

class UIDragableButton : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    // What moves; the button itself unless set.
    Q_PROPERTY(QQuickItem* target MEMBER target)
    // Keeps the button inside the screen.
    Q_PROPERTY(bool alwayVisible MEMBER AlwayVisible)

public:
    // After each move, with how far it went.
    Event<QPointF> onMoved;

protected:
    // After each move, with the new position seen from the screen's centre.
    virtual void OnUpdatePosition(QPointF /*position*/) {}

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    QQuickItem* moving() { return target ? target : this; }

    QQuickItem* target = nullptr;
    bool AlwayVisible = true;
    QPointF mouseDownPos;
};

// Copies a label's text when it is pressed, and says so while it is held.
#pragma once

#include "engine/widgets/control.h"

class UICopyClipboard : public Control {
    Q_OBJECT
    QML_ELEMENT
    // The label or field to copy; without one, the control's own text.
    Q_PROPERTY(QQuickItem* textObject MEMBER textObject)

protected:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

private:
    QQuickItem* textObject = nullptr;
};

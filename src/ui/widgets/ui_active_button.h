// A button that also switches another item on and off.
#pragma once

#include "ui/widgets/ui_button.h"

class UIActiveButton : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objActive MEMBER objActive)

public:
    void CallClickedAction() override
    {
        if (objActive)
            objActive->setVisible(!objActive->isVisible());
        UIButton::CallClickedAction();
    }

private:
    QQuickItem* objActive = nullptr;
};

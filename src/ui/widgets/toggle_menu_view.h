// A plus button that opens and closes a column of entries below it by turning, fading and spreading.
#pragma once

#include "ui/widgets/ui_button.h"

class ToggleMenuView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The entries' spacing when closed and when open.
    Q_PROPERTY(double minSpace MEMBER minSpace)
    Q_PROPERTY(double maxSpace MEMBER maxSpace)

public:
    void OnBtnToggleClicked();

protected:
    void onCreated() override { btnToggle->onClick.add(this, &ToggleMenuView::OnBtnToggleClicked); }

private:
    Ref<UIButton> btnToggle{this, "toggleMenu"};
    Ref<> rectPlus{this, "plus"};
    Ref<> menu{this, "menu"};
    double minSpace = 0;
    double maxSpace = 0;
    bool isOn = false;
};

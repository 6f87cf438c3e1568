// The menu of a bar: a sub-panel of buttons over a dark backdrop. A tap on a button or beside them closes it.
#pragma once

#include "ui/views/sub_panel.h"
#include "ui/widgets/ui_button.h"

class BarMenu : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void toggle();
    void close();

protected:
    void onCreated() override;

private:
    Ref<UIButton> blackBackground{this, "closeMenu"};
    Ref<SubPanel> panel{this, "menuPanel"};
    Ref<> members{this, "members"};
};

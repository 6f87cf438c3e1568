// The line picker: one toggle per win line, with all, none, odd and even. The machine learns the choice only when the
// player accepts it, and then only if it holds a line.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"

class SelectLineView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    int CountLine() const { return int(lstLine.size()); }
    QList<int> GetLinesSelected() const;
    void SelectAllLine();
    void select(const std::function<bool(int position)>& isOn);

    Event<QList<int>> onAccepted;

protected:
    void AwakeView() override;

private:
    void OnBtnAcceptChangeClicked();

    QList<Toggle*> lstLine; // "line1" on, as the player counts them
    Ref<UIButton> btnAll{this, "allLines"};
    Ref<UIButton> btnNone{this, "noLines"};
    Ref<UIButton> btnOdd{this, "oddLines"};
    Ref<UIButton> btnEven{this, "evenLines"};
    Ref<UIButton> btnAccept{this, "acceptLines"};
};

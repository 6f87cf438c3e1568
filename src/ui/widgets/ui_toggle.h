// A bouncing button that is selected or not, alone or as one of a group. Its everyday layout is the kit's ToggleButton.
#pragma once

#include "ui/widgets/ui_button.h"

class UIToggle : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE SetSelected NOTIFY selectedChanged)

public:
    bool isSelected() const { return selected; }
    // Only this toggle, and without a click.
    void SetSelected(bool isSelected);
    // Fires the click; then a toggle in a group becomes its selected one, and any other flips.
    void CallClickedAction() override;

signals:
    void selectedChanged();

private:
    bool selected = false;
};

// Of the toggles anywhere inside it, one is selected.
class UIToggleGroup : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<UIToggle*> toggles() const;

    void SelectedMe(const UIToggle* uiToggle);
    // An index past the last toggle changes nothing; a negative one selects none.
    void SelectedMe(int index);
};

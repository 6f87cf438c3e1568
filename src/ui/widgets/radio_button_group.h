// Buttons of which exactly one is checked, the first at the start: the children of "radios". Their place is their id.
#pragma once

#include "engine/widgets/toggle.h"

class RadioButtonGroup : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    int checkedId() const { return m_checkedId; }

    Event<int> OnCheckChange;

protected:
    void onCreated() override
    {
        int id = 0;
        for (Toggle* radio : radios->findChildren<Toggle*>(Qt::FindDirectChildrenOnly)) {
            radio->setOn(id == 0);
            radio->onValueChanged.add(this, [this, id](bool isChecked) {
                if (isChecked)
                    OnCheckChange.fire(m_checkedId = id);
            });
            ++id;
        }
    }

private:
    Ref<> radios{this, "radios"};
    int m_checkedId = 0;
};

// One of the stakes to choose from, usually in a UIToggleGroup. It is hidden unless its stake is above 0.
#pragma once

#include "core/string_class.h"
#include "ui/widgets/ui_toggle.h"

#include <optional>

class BetButton : public UIToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUpView(Money value)
    {
        // The buttons are set up again at every spin, mostly to the same levels, and formatting a figure costs more
        // than the rest of it.
        if (value != m_value || text() != m_written) {
            m_value = value;
            m_written = StringClass::FormatMoney(value);
            setText(m_written);
        }
        setVisible(value > 0);
    }

private:
    std::optional<Money> m_value; // the level last written, as m_written
    QString m_written;
};

/*
 * Passes each change of the control's text to onValueChanged, and announces a placeholder only
 * when it differs.
 */
#include "engine/widgets/input_field.h"

InputField::InputField()
{
    connect(this, &Control::textChanged, this, [this] { onValueChanged.fire(text()); });
}

void InputField::setPlaceholder(const QString& placeholder)
{
    if (std::exchange(m_placeholder, placeholder) != placeholder)
        emit placeholderChanged();
}

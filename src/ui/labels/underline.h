// Shows a text with a part of it underlined.
#pragma once

#include "engine/widgets/label.h"

// From the character at the start up to the one before the end. A range that is empty or too long underlines nothing.
inline void Underline(Label* label, const QString& text, int underlineStart, int underlineEnd)
{
    if (underlineStart < 0 || underlineStart >= underlineEnd || underlineEnd > text.size()) {
        label->setText(text);
        return;
    }
    label->setMarkup("{0}<u>{1}</u>{2}", text.first(underlineStart),
                     text.sliced(underlineStart, underlineEnd - underlineStart), text.sliced(underlineEnd));
}

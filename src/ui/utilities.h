// Small things that screens do to their widgets.
#pragma once

#include "engine/widgets/control.h"

namespace Utilities {

// For a button that is made of bare pictures and labels; those of the kit grey themselves.
void Enable(Control* button, bool isEnable = true);
inline void Disable(Control* button)
{
    Enable(button, false);
}

// Like FormatFormMoney, but "0" for anything below zero.
QString NumberGroup(qint64 number);

// From fully visible, and from invisible, to the given opacity.
Routine FadeOut(QQuickItem* item, double interval, double to);
Routine FadeIn(QQuickItem* item, double interval, double to);

// Moves the item to a local position, then hides it and puts it back.
Routine MoveNHide(QPointer<QQuickItem> item, QPointF target, double duration);

} // namespace Utilities

/*
 * Switches a toggle and, in an exclusive group, turns its siblings off first, so that their change
 * events come before its own.
 */
#include "engine/widgets/toggle.h"

void Toggle::setOn(bool on)
{
    // Stored before the siblings are touched, so their handlers already see this toggle's new
    // state.
    if (std::exchange(m_on, on) == on)
        return;
    if (on && m_exclusive && parentItem()) {
        for (QQuickItem* sibling : parentItem()->childItems()) {
            if (auto* other = qobject_cast<Toggle*>(sibling); other && other != this && other->m_exclusive)
                other->setOn(false);
        }
    }
    emit isOnChanged();
    onValueChanged.fire(on);
}

void Toggle::OnPointerClick(const Pointer&)
{
    setOn(m_exclusive || !m_on);
    onClick.fire();
}

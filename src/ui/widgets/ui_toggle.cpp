/*
 * Keeps toggles selected or not, alone or in a group. A click fires its event first; then the
 * group, if there is one, searches its items afresh and selects just the clicked toggle, while a
 * toggle without a group flips.
 */
#include "ui/widgets/ui_toggle.h"

#include "engine/ancestor.h"

namespace {

void collectToggles(const QQuickItem* item, QList<UIToggle*>& toggles)
{
    for (QQuickItem* child : item->childItems()) {
        // The search does not enter a toggle or a nested group, so an inner group's toggles are
        // left to that group.
        if (auto* toggle = qobject_cast<UIToggle*>(child))
            toggles.append(toggle);
        else if (!qobject_cast<UIToggleGroup*>(child))
            collectToggles(child, toggles);
    }
}

} // namespace

void UIToggle::SetSelected(bool isSelected)
{
    if (std::exchange(selected, isSelected) != isSelected)
        emit selectedChanged();
}

void UIToggle::CallClickedAction()
{
    const bool flipped = !selected; // taken first, because a listener may set the state too
    UIButton::CallClickedAction();
    if (auto* group = findAncestor<UIToggleGroup>(this))
        group->SelectedMe(this);
    else
        SetSelected(flipped);
}

QList<UIToggle*> UIToggleGroup::toggles() const
{
    QList<UIToggle*> found;
    collectToggles(this, found);
    return found;
}

void UIToggleGroup::SelectedMe(const UIToggle* uiToggle)
{
    for (UIToggle* toggle : toggles())
        toggle->SetSelected(toggle == uiToggle);
}

void UIToggleGroup::SelectedMe(int index)
{
    // A negative index passes this test, but value() then gives null, which matches no toggle, so
    // all are deselected.
    if (const QList<UIToggle*> all = toggles(); index < all.size())
        SelectedMe(all.value(index));
}

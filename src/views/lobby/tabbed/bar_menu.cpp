/*
 * Opens and closes a sliding menu, taking the backdrop's visibility as its only state.
 */
#include "views/lobby/tabbed/bar_menu.h"

#include "ui/front_stack.h"

void BarMenu::onCreated()
{
    blackBackground->onClick.add(this, &BarMenu::close);
    // Buttons are wired once, from the children present at creation; one added later would not
    // close the menu.
    for (QQuickItem* member : members->childItems()) {
        if (auto* button = qobject_cast<UIButton*>(member))
            button->onClick.add(this, &BarMenu::close);
    }
}

// The backdrop is what says "open": the panel outlasts it by its slide.
void BarMenu::toggle()
{
    if (blackBackground->isVisible()) {
        close();
        return;
    }
    FrontStack::bring(this);
    blackBackground->setVisible(true);
    panel->setVisible(true);
    panel->Show({});
}

void BarMenu::close()
{
    // Closing a closed menu does nothing, so callers need not check first.
    if (!blackBackground->isVisible())
        return;
    blackBackground->setVisible(false);
    panel->Hide();
}

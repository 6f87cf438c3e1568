/*
 * Connects each toggle to ShowTab, which lights that toggle alone and swaps the content objects.
 */
#include "ui/views/tab_view.h"

void TabView::onCreated()
{
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.add(this, [this, i] { ShowTab(i); });
    UIPage::onCreated();
}

void TabView::ShowTab(int index)
{
    // With a "tab2" but no "page2", index 2 changes nothing and the current tab stays lit.
    if (!tabs[index] || !objs[index])
        return;
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->setOn(i == index);
    // The chosen one too, so that its content loads afresh.
    for (QQuickItem* content : objs.all())
        content->setVisible(false);
    objs[index]->setVisible(true);
    if (!isActive())
        ShowPage();
}

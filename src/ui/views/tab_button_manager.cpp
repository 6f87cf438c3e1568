/*
 * Runs a tab bar in which one content at a time is current. A tab or ShowContent goes through
 * switchTo, which records the new index at once. m_leaving holds the content that is still playing
 * its Hide, and finishSwitch then hides it and shows whatever m_currentIndex names by that time.
 */
#include "ui/views/tab_button_manager.h"

#include "ui/motion/slide.h"

void TabButtonManager::onCreated()
{
    const QList<QQuickItem*> buttons = tabs();
    for (int i = 0; i < buttons.size(); ++i)
        static_cast<TabButton*>(buttons[i])->onClick.add(this, [this, i] { selectTab(i); });
    for (int i = 0; contentAt(i); ++i)
        contentAt(i)->setVisible(false);
}

void TabButtonManager::initOnAwake(int firstTab)
{
    // The flag is set before selectTab is called, because selectTab calls back into this method
    // and the two would otherwise recurse without end.
    if (std::exchange(m_isAwake, true))
        return;
    awakeCallback.fire();
    selectTab(firstTab);
}

QList<QQuickItem*> TabButtonManager::tabs() const
{
    QList<QQuickItem*> buttons = selectables ? selectables->childItems() : QList<QQuickItem*>();
    // Other children are dropped, so a position counts toggles only, and the static_casts to
    // TabButton rely on this.
    buttons.removeIf([](QQuickItem* item) { return !qobject_cast<TabButton*>(item); });
    return buttons;
}

QQuickItem* TabButtonManager::contentAt(int index) const
{
    // QList::value gives null for an index out of range, which covers the initial -1 and ends the
    // loop in onCreated.
    return contents ? contents->childItems().value(index) : nullptr;
}

void TabButtonManager::selectTab(int position)
{
    const QList<QQuickItem*> buttons = tabs();
    if (!buttons.value(position))
        return;
    // On first use this runs a nested selectTab for the same position, which does all the work;
    // the check below then ends the outer call.
    initOnAwake(position);
    // After ShowContent the lit tab may not match the content, so tapping that tab again must
    // still get through.
    if (position == m_currentTab && m_isContentOfTab)
        return;
    m_currentTab = position;
    m_isContentOfTab = true;
    for (int i = 0; i < buttons.size(); ++i)
        static_cast<TabButton*>(buttons[i])->setOn(i == position);

    if (!contentAt(position))
        return;
    const int index = dispatchIndexing ? dispatchIndexing(position) : position;
    if (!contentAt(index))
        return;
    switchTo(index);
    callback.fire(index);
}

ViewBase* TabButtonManager::ShowContent(int index)
{
    initOnAwake(0);
    if (!contentAt(index) || index == m_currentIndex)
        return nullptr;
    m_isContentOfTab = false;
    switchTo(index);
    return GetCurrentContent();
}

void TabButtonManager::switchTo(int index)
{
    QQuickItem* previous = contentAt(std::exchange(m_currentIndex, index));
    // Going from 0 to 1, and on to 2 while 0 is still leaving, shows 2 next and never 1.
    if (m_leaving)
        return; // the switch that is under way ends on the latest choice
    if (!previous) {
        showCurrentContent();
        return;
    }
    m_leaving = previous;
    if (auto* view = qobject_cast<ViewBase*>(previous); view && view->isActive())
        view->Hide(OwnedCallback<>(this, &TabButtonManager::finishSwitch));
    else
        finishSwitch();
}

void TabButtonManager::finishSwitch()
{
    // Emptying m_leaving first means that a Hide callback arriving after onDeactivated has already
    // finished the switch finds nothing to do.
    if (const QPointer<QQuickItem> leaving = std::exchange(m_leaving, nullptr)) {
        leaving->setVisible(false);
        showCurrentContent();
    }
}

void TabButtonManager::showCurrentContent()
{
    // The index is captured now, since m_currentIndex may change before the animation ends.
    const OwnedCallback<> tell(this, [this, index = m_currentIndex] { tabChangeAfterAnimation.fire(index); });
    // A view plays Show by itself only on becoming active, so one that is active already is told
    // to here.
    if (ViewBase* view = GetCurrentContent(); view && view->isActive()) {
        view->Show(tell);
    } else if (QQuickItem* content = contentAt(m_currentIndex)) {
        content->setVisible(true);
        tell();
    }
}

void TabButtonManager::Show(Action done)
{
    initOnAwake(0);
    // finishSwitch shows the current content itself, so only one of the two is called.
    m_leaving ? finishSwitch() : showCurrentContent();
    slide::groupIn(tabs(), slide::Side::Left, std::move(done));
}

void TabButtonManager::Hide(Action done)
{
    finishSwitch();
    if (ViewBase* view = GetCurrentContent())
        view->Hide({});
    // The content stays visible until the tabs have left, which gives its own Hide time to be
    // seen.
    slide::groupOut(tabs(), slide::Side::Left, [this, done] {
        if (QQuickItem* content = contentAt(m_currentIndex))
            content->setVisible(false);
        runIfSet(done);
    });
}

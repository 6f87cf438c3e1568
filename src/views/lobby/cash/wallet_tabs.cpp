#include "views/lobby/cash/wallet_tabs.h"

#include "engine/ref.h"

void WalletTabs::onCreated()
{
    for (const QString& name : std::as_const(m_names)) {
        auto* tab = findItem<Toggle>(this, "tab" + name);
        QQuickItem* page = findItem(this, "page" + name);
        if (!tab || !page)
            qFatal("The wallet page lacks the tab or the content of %s", qPrintable(name));
        m_tabs.insert(name, tab);
        m_pages.insert(name, page);
        page->setVisible(false);
        tab->onClick.add(this, [this, name] { ShowTab(name); });
    }
    UIPage::onCreated();
}

void WalletTabs::ShowTab(const QString& name)
{
    const QString chosen = m_names.contains(name) ? name : m_names.value(0);
    m_current = chosen;
    for (auto tab = m_tabs.cbegin(); tab != m_tabs.cend(); ++tab)
        tab.value()->setOn(tab.key() == chosen);
    // The chosen one too, so that its content loads afresh.
    for (const QPointer<QQuickItem>& page : std::as_const(m_pages))
        page->setVisible(false);
    if (QQuickItem* page = m_pages.value(chosen))
        page->setVisible(true);
    if (!isActive())
        ShowPage();
}

// A wallet page with named tabs: the toggle "tab<Name>" shows the content "page<Name>" and hides the others.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"

class WalletTabs : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabNames MEMBER m_names)

public:
    // Shows the page too, as a root page, if it is not showing. A name that is not a tab shows the first.
    void ShowTab(const QString& name);
    void ShowTab(int index) { ShowTab(m_names.value(index)); }
    QString currentTab() const { return m_current; }
    // The content of a tab, for what the router hands to it.
    template <class View>
    View* content(const QString& name) const
    {
        return qobject_cast<View*>(m_pages.value(name).data());
    }

protected:
    void onCreated() override;

private:
    QStringList m_names;
    QHash<QString, QPointer<Toggle>> m_tabs;
    QHash<QString, QPointer<QQuickItem>> m_pages;
    QString m_current;
};

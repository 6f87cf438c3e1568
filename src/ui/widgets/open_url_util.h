// Inside a button, makes it open a fixed web address: `Button { OpenUrlUtil { url: "https://..." } }`.
#pragma once

#include "ui/links.h"
#include "ui/widgets/ui_button.h"

class OpenUrlUtil : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_url)

protected:
    void onCreated() override
    {
        if (auto* button = qobject_cast<UIButton*>(parentItem()))
            button->onClick.add(this, [this] { OpenUrlStatic::ApplicationOpenURL(m_url); });
    }

private:
    QString m_url;
};

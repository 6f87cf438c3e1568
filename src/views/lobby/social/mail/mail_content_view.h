// The mailbox as a page of the tabbed lobby; its sub-title names the tab shown.
#pragma once

#include "ui/views/base_content_view.h"
#include "views/lobby/social/mail/mail_view.h"

class MailContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Thư"; }

protected:
    void onCreated() override
    {
        BaseContentView::onCreated();
        mailView->onKindShown.add(this, [this](const QString& title) {
            if (subTitleView)
                subTitleView->SetTitle(title);
        });
    }

private:
    Ref<MailView> mailView{this, "mailbox"};
};

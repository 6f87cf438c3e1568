// The count of unread mail on a badge: the system mail first, then the personal mail added to it, and counted again
// whenever the server says that mail has come or been read.
#pragma once

#include "controllers/api/tml.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"

class MailCount {
public:
    // The view's layout has the badge of that name; it is hidden while the count is 0.
    MailCount(ViewBase* view, const char* badgeName);

    void UpdateMail();
    void clear();
    qsizetype count() const { return m_count; }

private:
    void show(qsizetype count);
    void onSystemMail(const QList<Mail>& mails);
    void onPersonalMail(const QList<Mail>& mails);

    Ref<Label> badge;
    // One for each kind, so that two counts that overlap cannot mistake each other's replies.
    GetMailsApi systemMailApi;
    GetMailsApi personalMailApi;
    MailPushApi mailPushApi;
    qsizetype m_unreadSystemMail = 0;
    qsizetype m_count = 0;
};

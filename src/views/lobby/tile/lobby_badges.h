// The counts on the lobby's mail and event buttons.
#pragma once

#include "controllers/api/evn.h"
#include "controllers/api/tml.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"

class LobbyBadges {
public:
    // The view's layout has the badges "newMailCount" and "newEventCount".
    explicit LobbyBadges(ViewBase* view);

    void requestEvents() { getEventApi.sendRequest(); }
    // Counts the unread system mail, and then adds the unread personal mail.
    void UpdateMail();
    void clear();

private:
    void onSystemMail(const QList<Mail>& mails);
    void onPersonalMail(const QList<Mail>& mails);

    Ref<Label> newMailCount;
    Ref<Label> newEventCount;
    GetEventApi getEventApi;
    // One for each kind, so that two counts that overlap cannot mistake each other's replies.
    GetMailsApi systemMailApi;
    GetMailsApi personalMailApi;
    // New or read mail is counted again.
    MailPushApi mailPushApi;
    qsizetype m_unreadSystemMail = 0;
};

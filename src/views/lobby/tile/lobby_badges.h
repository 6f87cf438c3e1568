// The counts on the lobby's mail and event buttons.
#pragma once

#include "controllers/api/evn.h"
#include "views/common/mail_count.h"

class LobbyBadges {
public:
    // The view's layout has the badges "newMailCount" and "newEventCount".
    explicit LobbyBadges(ViewBase* view);

    void requestEvents() { getEventApi.sendRequest(); }
    // Counts the unread system mail, and then adds the unread personal mail.
    void UpdateMail() { mail.UpdateMail(); }
    void clear();

private:
    MailCount mail;
    Ref<Label> newEventCount;
    GetEventApi getEventApi;
};

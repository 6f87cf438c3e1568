// Service "tml": each player's mailbox. A new player finds a welcome in each kind, some with rewards, and one phone
// card; a reward is claimed once, and is then gone from the mail. A mail that arrives or is read pushes the count of
// unread mail.
#pragma once

#include "network/tml.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class MailService : public Service {
public:
    explicit MailService(Sandbox& sandbox);

    // Delivers a mail, with an id of its own, and tells the player's clients.
    void send(Account& account, Mail mail);
    QList<Mail>& mailsOf(const Account& account);

private:
    void list(const Call& call, Account& account, const TML0_Request& request);
    void read(const Call& call, Account& account, const NhanMailRequest& request);
    void claim(const Call& call, Account& account, const NhanMailRequest& request);
    Mail* find(const Account& account, const QString& id);
    void pushUnread(const Account& account);

    QHash<QString, QList<Mail>> m_mails; // by user id
    int m_nextId = 1;
};

} // namespace sandbox

// Service "tml": the mailbox.
#pragma once

#include "network/mis.h"

namespace MailKind {
constexpr int System = 0;
constexpr int Personal = 1;
} // namespace MailKind

struct TML0_Request {
    QString userId;
    int type{}; // a MailKind
};
BOOST_DESCRIBE_STRUCT(TML0_Request, (), (userId, type))

struct Mail {
    QString id;
    int type{};
    QString title;
    QString message;
    QList<Gift> items;
    int status{};
    qint64 time{};
    int mail_type{};
    // A special offer's progress, and what it takes.
    int point{};
    int num{};
    int money{};
    bool isActive{};

    bool isUnread() const { return status == 0; }
};
BOOST_DESCRIBE_STRUCT(Mail, (), (id, type, title, message, items, status, time, mail_type, point, num, money, isActive))

struct TML3_Push {
    int total{}; // unread mails
};
BOOST_DESCRIBE_STRUCT(TML3_Push, (), (total))

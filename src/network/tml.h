// Service "tml": the mailbox.
#pragma once

#include "network/mis.h"

namespace MailKind {
constexpr int System = 0;
constexpr int Personal = 1; // shown as cash-out mail where the player's flags say so
constexpr int Events = 3;
constexpr int Offers = 4;        // never reported as read
constexpr int OfferProgress = 5; // shown as lines of text
constexpr int Level = 7;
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

// Reports a mail read, or claims what it carries.
struct NhanMailRequest {
    QString mailId;
    int mailType{};
};
BOOST_DESCRIBE_STRUCT(NhanMailRequest, (), (mailId, mailType))

struct NhanMailResponse {
    QString message;
    Mail mail; // after the claim
};
BOOST_DESCRIBE_STRUCT(NhanMailResponse, (), (message, mail))

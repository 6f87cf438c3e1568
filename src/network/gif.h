// Service "gif": gift codes.
#pragma once

#include "network/spn.h"
#include "network/user.h"

struct GIF0_Request {
    QString giftCode; // trimmed
    QString captcha;  // the answer, trimmed
    QString token;    // of the captcha answered
};
BOOST_DESCRIBE_STRUCT(GIF0_Request, (), (giftCode, captcha, token))

struct GIF0_Response {
    QString giftCode;
    QString name;
    QList<SPN::Gift> gifts;
    qint64 created{};
    bool active{};
    User user;
};
BOOST_DESCRIBE_STRUCT(GIF0_Response, (), (giftCode, name, gifts, created, active, user))

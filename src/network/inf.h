// Service "inf": reading and changing a player's record.
#pragma once

#include "network/common.h"
#include "network/user.h"

struct INF0_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(INF0_Request, (), (userId))

// What changed. The client reads the whole record beside it instead.
struct Up {
    // A QJsonValue takes whichever JSON type arrives, so these four fields fix no type of their
    // own; a default-constructed one is null.
    QJsonValue avatar;
    QJsonValue displayName;
    QJsonValue gameId;
    QJsonValue roomId;
};
BOOST_DESCRIBE_STRUCT(Up, (), (avatar, displayName, gameId, roomId))

struct INF0_Push {
    User user;
    // Empty unless a value was put in, so test it before reading; user beside it is a plain member
    // and can be read either way.
    std::optional<Up> up;
};
BOOST_DESCRIBE_STRUCT(INF0_Push, (), (user, up))

// What is null stays as it is.
struct INF2_Request {
    // A default-constructed QString is null, so filling in only password and newPassword leaves
    // the other eight fields null. QString("") is not null although isEmpty() is true for both, so
    // an empty string does not count as leaving a field alone.
    QString password;
    QString newPassword;
    QString phone;
    QString email;
    QString avatar;
    QString displayName;
    QString bankId;
    QString bankAccount;
    QString bankAccountName;
    QString bankBranchName;
};
// Reflection sees only the members named here: a field added to the struct but not to this list
// would be passed over.
BOOST_DESCRIBE_STRUCT(INF2_Request, (),
                      (password, newPassword, phone, email, avatar, displayName, bankId, bankAccount, bankAccountName,
                       bankBranchName))

struct INF3_Request {
    QString password;
    QString secretPass;
};
BOOST_DESCRIBE_STRUCT(INF3_Request, (), (password, secretPass))

struct INF4_Response {
    QString userId;
    QString displayName;
    Money money{};
    QString description;
    QString avatar;
    // The braces start the number at zero; without them a default-constructed record would hold an
    // indeterminate value.
    int vip{};
};
BOOST_DESCRIBE_STRUCT(INF4_Response, (), (userId, displayName, money, description, avatar, vip))

struct Bank {
    QString bankId;
    QString bankName;
};
BOOST_DESCRIBE_STRUCT(Bank, (), (bankId, bankName))

struct INF6_Request {
    QString userId;
    QString phone;
    QString otp;
    QString captcha;
    QString token;
    QString mobileCountryCode;
};
BOOST_DESCRIBE_STRUCT(INF6_Request, (), (userId, phone, otp, captcha, token, mobileCountryCode))

struct INF6_Response {
    QString phone;
};
BOOST_DESCRIBE_STRUCT(INF6_Response, (), (phone))

struct INF7_Request {
    QString userId;
    QString otp;
};
BOOST_DESCRIBE_STRUCT(INF7_Request, (), (userId, otp))

struct INF7_Response {
    QString userId;
    QString phone;
};
BOOST_DESCRIBE_STRUCT(INF7_Response, (), (userId, phone))

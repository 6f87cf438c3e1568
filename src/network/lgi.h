// Service "lgi": logging in and out, registration, and the account's password and display name.
#pragma once

#include "network/common.h"
#include "network/user.h"

struct LGI0_Request {
    QString userName;
    QString userPassword;
};
BOOST_DESCRIBE_STRUCT(LGI0_Request, (), (userName, userPassword))

struct LGI1_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(LGI1_Request, (), (userId))

struct LGI2_Request {
    QString userName;
    QString displayName;
    QString userPassword;
    QString email;
    QString phoneNumber;
    QString fullName;
    QString birthday;
    QString sex;
    QString city;
    QString channel;
    QString avatar;
    QString captcha;
    QString token;
    QString registerCode;
};
BOOST_DESCRIBE_STRUCT(LGI2_Request, (),
                      (userName, displayName, userPassword, email, phoneNumber, fullName, birthday, sex, city, channel,
                       avatar, captcha, token, registerCode))

struct LGI4_Request {
    // LGI3_Request is an alias of this struct, so a field added here appears in both requests, and
    // overloads cannot tell the two apart.
    QString deviceInfo;
};
BOOST_DESCRIBE_STRUCT(LGI4_Request, (), (deviceInfo))

using LGI3_Request = LGI4_Request;

struct LoginTokenRequest {
    QString accessToken;
    QString channel;
    QString registerCode;
    QString displayName;
};
BOOST_DESCRIBE_STRUCT(LoginTokenRequest, (), (accessToken, channel, registerCode, displayName))

struct Captcha {
    QString captcha; // the expected answer
    QString token;   // sent back with the answer
    QString data;    // a PNG or JPEG file in Base64

    // The match is exact: with captcha "aB3", both "ab3" and "aB3 " fail, so trimming is up to the
    // caller. The isEmpty() test matters before a captcha has been loaded: the expected answer is
    // then empty too, and an empty answer would otherwise match it.
    bool validate(const QString& answer) const { return !answer.isEmpty() && answer == captcha; }
};
// Describes the three data members only; validate() is not part of the record.
BOOST_DESCRIBE_STRUCT(Captcha, (), (captcha, token, data))

struct LGI8_Request {
    QString secretPassword;
};
BOOST_DESCRIBE_STRUCT(LGI8_Request, (), (secretPassword))

struct LGI9_Request {
    QString userName;
    QString pin; // the account's phone number
    QString mobileCountryCode;
};
BOOST_DESCRIBE_STRUCT(LGI9_Request, (), (userName, pin, mobileCountryCode))

struct LGI9_Response {
    QString message;
    QString newPassword;
};
BOOST_DESCRIBE_STRUCT(LGI9_Response, (), (message, newPassword))

struct LGI16_Request {
    // Written with an underscore, unlike displayName in LGI2_Request. The description exposes
    // member names as text, so changing the spelling changes the name that reflection reports.
    QString display_name;
};
BOOST_DESCRIBE_STRUCT(LGI16_Request, (), (display_name))

struct SessionRequest {
    QString sessionId;
};
BOOST_DESCRIBE_STRUCT(SessionRequest, (), (sessionId))

struct SessionReconnectEntity {
    QString subGameId;
    QString sessionId;
    std::optional<User> user; // absent when the session no longer exists
    QString gameId;
    // Zero is also the default of roomId and seatId, so a zero alone does not show that a room or
    // seat was given; user is the field that tells whether the session exists.
    qint64 roomId{};
    int seatId{};
};
BOOST_DESCRIBE_STRUCT(SessionReconnectEntity, (), (subGameId, sessionId, user, gameId, roomId, seatId))

// Messages of service "cam": e-wallets, mobile-money balances, and phone cards that the cash-in service does not take.
#pragma once

#include "network/common.h"

// Providers of the e-wallet and mobile-money channels.
namespace CamPaymentDefs {
constexpr int WING = 1;
constexpr int EMONEY = 2;
constexpr int TRUEMONEY = 3;
constexpr int ASIA_WEILUY = 4;
} // namespace CamPaymentDefs

// Every reply: `code` 0 when the server accepted, else refused, and a message for the player either way.
struct CamResponse {
    int code{};
    QString message;
};
BOOST_DESCRIBE_STRUCT(CamResponse, (), (code, message))

struct CAM1_Request {
    int type{};
    int amount{};
};
BOOST_DESCRIBE_STRUCT(CAM1_Request, (), (type, amount))

struct CAM1_Response : CamResponse {
    QString url;
};
BOOST_DESCRIBE_STRUCT(CAM1_Response, (CamResponse), (url))

struct CAM2_Request {
    QString cardSerial;
    QString cardCode;
    int price{};
};
BOOST_DESCRIBE_STRUCT(CAM2_Request, (), (cardSerial, cardCode, price))

struct CAM2_Response : CamResponse {
    int price{};
    int amount{};
};
BOOST_DESCRIBE_STRUCT(CAM2_Response, (CamResponse), (price, amount))

struct CAM3_Request {
    QString phone;
    Money amount{};
};
BOOST_DESCRIBE_STRUCT(CAM3_Request, (), (phone, amount))

struct CAM3_Response : CamResponse {
    QString sid;
};
BOOST_DESCRIBE_STRUCT(CAM3_Response, (CamResponse), (sid))

struct CAM4_Request {
    QString sid;
    QString otp;
};
BOOST_DESCRIBE_STRUCT(CAM4_Request, (), (sid, otp))

struct CAM4_Response : CamResponse {
    int amount{};
};
BOOST_DESCRIBE_STRUCT(CAM4_Response, (CamResponse), (amount))

struct CAM5_Request {
    int type{};
    int amount{};
    QString fullName;
    QString mobile;
    QString account;
};
BOOST_DESCRIBE_STRUCT(CAM5_Request, (), (type, amount, fullName, mobile, account))

struct CAM6_Request {
    int cardType{};
    QString telcom = "METFONE";
    int amount{};
};
BOOST_DESCRIBE_STRUCT(CAM6_Request, (), (cardType, telcom, amount))

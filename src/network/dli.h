// Messages of service "dli": agents, through whom the main currency is bought and sold, and orders from them.
#pragma once

#include "network/common.h"

struct DLI0_Request {
    int location{};
    int type{};
};
BOOST_DESCRIBE_STRUCT(DLI0_Request, (), (location, type))

struct DLI0_Response {
    QString daily_id;
    QString daily_name;
    QString displayName;
    QString location;
    QString phone1;
    QString phone2;
    QString userId;
    QString fbLink;
};
BOOST_DESCRIBE_STRUCT(DLI0_Response, (), (daily_id, daily_name, displayName, location, phone1, phone2, userId, fbLink))

struct DLI1_Request {
    QString daily_id;
};
BOOST_DESCRIBE_STRUCT(DLI1_Request, (), (daily_id))

struct DLI2_Request {
    QString daily_id;
    QString display_name;
    Money money{};
    QString description;
    QString otp;
    QString token;
};
BOOST_DESCRIBE_STRUCT(DLI2_Request, (), (daily_id, display_name, money, description, otp, token))

struct DLI3_Request {
    QString tran_id;
};
BOOST_DESCRIBE_STRUCT(DLI3_Request, (), (tran_id))

struct DLI5_Request {
    Money daily_id{};
    Money money{};
    QString phone;
    QString info;
};
BOOST_DESCRIBE_STRUCT(DLI5_Request, (), (daily_id, money, phone, info))

struct DLI6_Request {
    QString bankId;
    QString bankNumber;
    QString bankAccountName;
    Money money{};
    QString phone;
    QString info;
};
BOOST_DESCRIBE_STRUCT(DLI6_Request, (), (bankId, bankNumber, bankAccountName, money, phone, info))

using DLI1_Response = MessageResponse;

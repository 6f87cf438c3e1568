// Messages of service "sms": codes that the server texts to a phone.
#pragma once

#include "network/common.h"

struct SMS0_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(SMS0_Request, (), (userId))

// Travels as type 0 too.
struct SMS1_Request {
    QString userId;
    QString phone;
    QString mobileCountryCode;
};
BOOST_DESCRIBE_STRUCT(SMS1_Request, (), (userId, phone, mobileCountryCode))

using SMS0_Response = MessageResponse;

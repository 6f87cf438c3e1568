// Messages of service "tfb": the main currency sent to another player.
#pragma once

#include "network/common.h"

struct TFB0_Request {
    QString display_name;
    QString description;
    QString otp;
    QString token;
    Money money{};
};
BOOST_DESCRIBE_STRUCT(TFB0_Request, (), (display_name, description, otp, token, money))

// Service "sys": what the server tells a client unasked. Most types carry a plain ServerMessage.
#pragma once

#include "network/common.h"

using SYS0_Push = ServerMessage;

struct SYS10_Response {
    QList<QString> gameIds; // service codes
    QString message;
};
BOOST_DESCRIBE_STRUCT(SYS10_Response, (), (gameIds, message))

using SYS11_Response = SYS10_Response;

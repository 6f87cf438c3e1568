// Service "not": the notices that scroll across the lobby and feed the list of jackpot winners.
#pragma once

#include "network/common.h"

struct NOT0_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(NOT0_Request, (), (userId))

struct NotifyMessage {
    QString message;
    int total{};
    qint64 time{};
    QString displayName;
    QString gameName;
    Money jp{};
};
BOOST_DESCRIBE_STRUCT(NotifyMessage, (), (message, total, time, displayName, gameName, jp))

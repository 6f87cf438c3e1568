// Service "mis": missions and their gifts.
#pragma once

#include "core/json.h"

struct GiftObject {
    int type{};
    int value{};
};
BOOST_DESCRIBE_STRUCT(GiftObject, (), (type, value))

struct GiftPush {
    QString message;
    QList<GiftObject> gift;
};
BOOST_DESCRIBE_STRUCT(GiftPush, (), (message, gift))

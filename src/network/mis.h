// Service "mis": missions and their gifts.
#pragma once

#include "network/common.h"

// The kinds of a reward line.
namespace GiftType {
constexpr int Money = 0;
constexpr int MoneyK = 1;
constexpr int Exp = 2;
constexpr int Percent = 3;
constexpr int PhoneCard = 14;
} // namespace GiftType

// One line of a reward.
struct Gift {
    int type{};
    int value{};
    QString description;
    // Of a phone card.
    QString cardType;
    QString cardSerial;
    QString cardPin;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (type, value, description, cardType, cardSerial, cardPin))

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

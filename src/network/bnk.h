// Messages of service "bnk": cashing out to a bank account.
#pragma once

#include "network/common.h"

struct BNK1_Request {
    QString bankId;
    QString bankNumber;
    QString bankAccountName;
    Money money{};
    QString description;
    QString token;
    QString otp;
};
BOOST_DESCRIBE_STRUCT(BNK1_Request, (), (bankId, bankNumber, bankAccountName, money, description, token, otp))

using BNK1_Response = MessageResponse;

// Service "chd": the zodiac wheel, spins that the server owes the player at login.
#pragma once

#include "network/common.h"

namespace CHD {

struct Result {
    int index{}; // the sector, in the wheel's own order
    int type{};
};
BOOST_DESCRIBE_STRUCT(Result, (), (index, type))

} // namespace CHD

struct CHD0_Response {
    std::optional<UserResult> user;
    CHD::Result result;
    int exp{};
    Money money{};
    Money moneyK{};

    // The prize, one line for each part of it, given the names of the two currencies.
    QString GetResult(const QString& gold, const QString& silver) const;
};
BOOST_DESCRIBE_STRUCT(CHD0_Response, (), (user, result, exp, money, moneyK))

// Service "spn": the lucky wheel, three wheels turned to the sectors that the server draws. Its prize record is also
// what a redeemed gift code brings.
#pragma once

#include "network/common.h"

namespace SPN {

// A prize: 0 the main currency, 1 the second, 2 experience; any other kind is named by its description alone.
struct Gift {
    int type{};
    Money value{};
    QString description;

    // One line, such as "+5.000 Gem", given the names of the two currencies.
    QString GetDescription(const QString& gold, const QString& silver) const;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (type, value, description))

} // namespace SPN

struct SPN3_Request {
    int roomId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(SPN3_Request, (), (roomId, bet))

struct SPN99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(SPN99_Request, (), (roomId))

// The reply of entering and of resuming.
struct SPN0_Response {
    int roomId{};
    Money bet{}; // one spin, in the main currency
    int freeTurn{};
};
BOOST_DESCRIBE_STRUCT(SPN0_Response, (), (roomId, bet, freeTurn))

// Where one wheel stops.
struct VQMMItem {
    int index{};
    int type{}; // 2 free spins, 3 experience, 4 a discount; shown through the gift alone
    SPN::Gift gift;
};
BOOST_DESCRIBE_STRUCT(VQMMItem, (), (index, type, gift))

struct SPN3_Response {
    std::optional<UserResult> user; // the balances after the prizes
    Money winMoney{};
    Money winMoneyK{};
    QList<VQMMItem> items; // the big wheel, the small one, the smallest one
    int freeTurn{};
    Money payHu{};
    std::optional<Money> moneyAfterBet;
};
BOOST_DESCRIBE_STRUCT(SPN3_Response, (), (user, winMoney, winMoneyK, items, freeTurn, payHu, moneyAfterBet))

struct SPNStep {
    QString state;
    qint64 time{};
    int index{};
    qint64 currentTime{};
};
BOOST_DESCRIBE_STRUCT(SPNStep, (), (state, time, index, currentTime))

struct SPN2_Push {
    SPNStep step;
    int roomId{};
    Money winUserMoney{};
    QString roundId;
};
BOOST_DESCRIBE_STRUCT(SPN2_Push, (), (step, roomId, winUserMoney, roundId))

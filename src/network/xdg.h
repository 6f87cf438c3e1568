// Service "xdg": the Xoc Dia table, with its seats, the dealer's seat 0, six doors and a bowl of four coins.
#pragma once

#include "network/common.h"
#include "network/user.h"

// The table's own names, such as Player and Seat, are common words; the namespace keeps them apart.
namespace xdg {

// The six doors, by id. Only the even and odd doors are sold and bought.
namespace XDDoor {
constexpr int Even = 0;
constexpr int Odd = 1;
constexpr int count = 6;
constexpr int none = 6;
} // namespace XDDoor

namespace XDSeat {
constexpr int MASTER = 0;
constexpr int STAND = -1;
} // namespace XDSeat

struct Step {
    QString name;
    qint64 time{}; // the step's length in ms
    int index{};   // a Steps value
    qint64 currentTime{};
    Money winUserMoney{};
};
BOOST_DESCRIBE_STRUCT(Step, (), (name, time, index, currentTime, winUserMoney))

struct Player {
    QString userId;
    QString displayName;
    QString avatar;
    Money money{}; // in the table's currency
    int seatId{};  // XDSeat::STAND, XDSeat::MASTER or a player seat
    int vip{};
};
BOOST_DESCRIBE_STRUCT(Player, (), (userId, displayName, avatar, money, seatId, vip))

struct Seat {
    int id{};
    QString userId; // null when the seat is free; any text, the empty one included, takes it

    bool Available() const { return userId.isNull(); }
};
BOOST_DESCRIBE_STRUCT(Seat, (), (id, userId))

struct Bet {
    QString slotName;
    QString userId;
    int slotId{};
    Money bet{};
    Money totalUserBet{};
    Money totalUserInSlotBet{};
    Money totalBet{};
    Money cash{};
};
BOOST_DESCRIBE_STRUCT(Bet, (), (slotName, userId, slotId, bet, totalUserBet, totalUserInSlotBet, totalBet, cash))

struct BetInfo {
    int slotId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(BetInfo, (), (slotId, bet))

struct MultiBet {
    QList<Bet> bets;
    Money cash{};
};
BOOST_DESCRIBE_STRUCT(MultiBet, (), (bets, cash))

struct BetSlot {
    int slotId{};
    Money received{};
    Money total{};
    Money totalBet{};
};
BOOST_DESCRIBE_STRUCT(BetSlot, (), (slotId, received, total, totalBet))

struct CancelBetResponse {
    Money cash{};
    QString userId;
    QList<BetSlot> slots_;
};
BOOST_DESCRIBE_STRUCT(CancelBetResponse, (), (cash, userId, slots_))

struct RoomPlayer {
    Player player;
    int standCount{};
};
BOOST_DESCRIBE_STRUCT(RoomPlayer, (), (player, standCount))

struct XDSlot {
    int id{};
    QString name;
    int rate{}; // what a door pays for each unit staked, as the server sets it
    QList<Bet> bets;

    // The door of a name in either case; XDDoor::none for any other.
    static int GetSlotId(const QString& name);
};
BOOST_DESCRIBE_STRUCT(XDSlot, (), (id, name, rate, bets))

struct XocDiaGamePlayInfo {
    QList<Money> betValues; // the chip values; the first is the table's stake
    QList<XDSlot> slots_;
    QList<Seat> seats; // element i is seat i
    QList<Player> players;
    QList<Step> steps;
    Step current;
    int roomId{};
    int standCount{};
    Money totalUserBet{};
    QString roundId;
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(XocDiaGamePlayInfo, (),
                      (betValues, slots_, seats, players, steps, current, roomId, standCount, totalUserBet, roundId,
                       moneyType))

struct SellSlotResponse {
    int slotId{}; // -1: the dealer balanced the doors
};
BOOST_DESCRIBE_STRUCT(SellSlotResponse, (), (slotId))

struct BuySlotStepPush {
    Step step;
    int slotId{};
};
BOOST_DESCRIBE_STRUCT(BuySlotStepPush, (), (step, slotId))

struct BuySlotPush {
    QString userName;
    QString userId;
    QString displayName;
    int slotId{};
    Money decreaseMoney{};
    Money money{};
};
BOOST_DESCRIBE_STRUCT(BuySlotPush, (), (userName, userId, displayName, slotId, decreaseMoney, money))

struct UserBowl {
    QString userId;
    QString userName;
    bool accept{};
};
BOOST_DESCRIBE_STRUCT(UserBowl, (), (userId, userName, accept))

struct DiceInfo {
    Step step;
    QList<int> dices; // one a coin: 0 red, any other value white
    UserBowl userBowl;
};
BOOST_DESCRIBE_STRUCT(DiceInfo, (), (step, dices, userBowl))

struct MasterChip {
    int slotId{};
    Money cash{};
};
BOOST_DESCRIBE_STRUCT(MasterChip, (), (slotId, cash))

struct MasterChipInfo {
    QList<MasterChip> winChips;
    QString userId;
    Money total{};
};
BOOST_DESCRIBE_STRUCT(MasterChipInfo, (), (winChips, userId, total))

struct PlayerChip {
    QString userId;
    Money win{};
    Money cash{};
};
BOOST_DESCRIBE_STRUCT(PlayerChip, (), (userId, win, cash))

struct SlotPlayerChip {
    QList<PlayerChip> winChips;
    int slotId{};
};
BOOST_DESCRIBE_STRUCT(SlotPlayerChip, (), (winChips, slotId))

struct PlayerResult {
    QString userId;
    QString userName;
    Money money{};
    Money winMoney{};
    int seatId{};
};
BOOST_DESCRIBE_STRUCT(PlayerResult, (), (userId, userName, money, winMoney, seatId))

struct PayResponse {
    QList<int> dices;
    QList<QString> winSlots;
    std::optional<MasterChipInfo> masterWinChipInfo;
    std::optional<MasterChipInfo> masterPayChipInfos;
    QList<SlotPlayerChip> slotPlayerChips;
    QList<PlayerChip> userToUser;
    QList<PlayerResult> players;
    QString step;
};
BOOST_DESCRIBE_STRUCT(PayResponse, (),
                      (dices, winSlots, masterWinChipInfo, masterPayChipInfos, slotPlayerChips, userToUser, players,
                       step))

// The house deals when no player holds the dealer's seat; results name it by this id.
namespace XDHouse {
inline const QString userId = QStringLiteral("-1");
}

struct XDG3_Request {
    int roomId{};
    QString userId;
    int slotId{};
    Money bet{};
};
BOOST_DESCRIBE_STRUCT(XDG3_Request, (), (roomId, userId, slotId, bet))

struct XDG4_Request {
    int roomId{};
    int seatId{}; // -1: any free seat
};
BOOST_DESCRIBE_STRUCT(XDG4_Request, (), (roomId, seatId))

struct XDG8_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(XDG8_Request, (), (roomId))

using XDG10_Request = XDG4_Request;

struct XDG11_Request {
    QString roomId; // in decimal
};
BOOST_DESCRIBE_STRUCT(XDG11_Request, (), (roomId))

// The dealer's choices.
struct XDG12_Request {
    static constexpr int Can = 0; // balance the doors
    static constexpr int Le = 1;  // sell the odd door
    static constexpr int Chan = 2;

    int roomId{};
    int sellType{};
};
BOOST_DESCRIBE_STRUCT(XDG12_Request, (), (roomId, sellType))

struct XDG15_Request {
    int roomId{};
    QString userId;
    QList<BetInfo> betInfo;
};
BOOST_DESCRIBE_STRUCT(XDG15_Request, (), (roomId, userId, betInfo))

using XDG16_Request = XDG8_Request;
using XDG17_Request = XDG4_Request;

struct XDG23_Request {
    int roomId{};
    int slotId{};
    QString userId;
};
BOOST_DESCRIBE_STRUCT(XDG23_Request, (), (roomId, slotId, userId))

using XDG30_Request = XDG8_Request;

} // namespace xdg

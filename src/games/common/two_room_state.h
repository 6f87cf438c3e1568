// The round state of a two-sided game that runs in two rooms, one for each currency. It knows no widgets.
#pragma once

#include "games/common/steps.h"

// One side of one room.
struct TXMSlot {
    qint64 NumberUserBet = 0;
    Money TotalBet = 0;
    Money TotalUserBet = 0;
};

struct TXMRoom {
    // The name follows every message at once. The value lags behind a payout for as long as its result is revealed.
    QString Step;
    Steps CurrentStep = Steps::Idle;
    int StepIndex = 0; // what it means is the game's
    TXMSlot SlotBig;
    TXMSlot SlotSmall;
    QList<int> Result;
    QString roundId;
    QList<RoundHistory> History; // oldest first
    bool isEntered = false;      // an enter reply has filled it

    TXMSlot& slot(int slotId) { return slotId == TXMSide::Big ? SlotBig : SlotSmall; }
    const TXMSlot& slot(int slotId) const { return slotId == TXMSide::Big ? SlotBig : SlotSmall; }

    void SetCurrentStep(const QString& name);
    // Whether the round's result is known.
    bool isSettled() const { return Step == TXMState::Pay || Step == TXMState::Refund; }
};

// The jackpot and the player's streaks, which both rooms share.
struct JackpotEvent {
    Money jp = 0;
    int stringJp = 0;
    int topWin = 0;
    bool eventActive = false;
    int topLose = 0;
    float jpProgress = 0;

    static JackpotEvent of(const auto& message)
    {
        return {message.jp, message.stringJp, message.topWin, message.eventActive, message.topLose, message.jpProgress};
    }
};

// Where the games that keep their rooms here differ.
struct TwoRoomRules {
    // An enter reply for an unknown room fills the second one, as every other message does.
    bool isSecondAnyOtherRoom = false;
    // A step push moves both rooms, which share one timeline; it names its own round alone.
    bool stepMovesBothRooms = false;
    // A push for a room whose enter reply has not come is dropped.
    bool needsEntry = false;
};

class TXMEntity {
public:
    static constexpr int keptRounds = 18;

    TXMEntity(int mainRoomId, int secondRoomId, TwoRoomRules rules = {})
        : m_mainRoomId(mainRoomId), m_secondRoomId(secondRoomId), m_rules(rules)
    {
    }

    // Any id but the main room's means the second room.
    int moneyTypeOf(int roomId) const { return roomId == m_mainRoomId ? MoneyType::Main : MoneyType::Second; }
    // A message of one room acts on that room alone, whichever is shown.
    bool isSameRoom(int roomId, int otherRoomId) const { return moneyTypeOf(roomId) == moneyTypeOf(otherRoomId); }
    TXMRoom& room(int roomId) { return roomId == m_mainRoomId ? RoomKim : RoomKimKhoa; }
    const TXMRoom& room(int roomId) const { return roomId == m_mainRoomId ? RoomKim : RoomKimKhoa; }

    // The reply for a room that is neither of the two fills none.
    void enter(const TXM0_Response& reply);
    // A new round in either room clears the bets of both.
    void step(const TXM2_Push& push);
    void bet(const TXM3_Response& bet, bool isOwn);
    void pay(int roomId, const RoundHistory& outcome, const QList<int>& result);
    // A payout that gives the final totals and tells of its outcome later.
    void settle(int roomId, Money totalFirst, Money totalSecond);
    void addOutcome(int roomId, const RoundHistory& outcome);

    // Whether a message of that room is taken.
    bool accepts(int roomId) const { return !m_rules.needsEntry || room(roomId).isEntered; }

    JackpotEvent jackpot;

private:
    int m_mainRoomId;
    int m_secondRoomId;
    TwoRoomRules m_rules;
    TXMRoom RoomKim;
    TXMRoom RoomKimKhoa;
};

/*
 * Keeps the state of two rooms in step with the server's replies and pushes. Entering a room fills
 * it; later messages move its step, replace its stakes and append outcomes. A new round empties
 * the stakes of both rooms, and each change to a history trims it to the latest rounds.
 */
#include "games/common/two_room_state.h"

namespace {

void keepLatest(QList<RoundHistory>& history)
{
    // The oldest rounds stand at the front and go first. For a short history the count is 0 and
    // nothing is removed.
    history.remove(0, std::max<qsizetype>(0, history.size() - TXMEntity::keptRounds));
}

} // namespace

void TXMRoom::SetCurrentStep(const QString& name)
{
    // The server's name is kept as well, since stepNamed folds several names into Idle.
    Step = name;
    CurrentStep = stepNamed(name);
}

void TXMEntity::enter(const TXM0_Response& reply)
{
    // Taken before the room check, so a reply for a room that is not kept still updates the
    // jackpot.
    jackpot = JackpotEvent::of(reply);
    if (!m_rules.isSecondAnyOtherRoom && reply.roomId != m_mainRoomId && reply.roomId != m_secondRoomId)
        return;
    TXMRoom& entered = room(reply.roomId);
    entered.isEntered = true;
    entered.SlotBig = {reply.bigCount, reply.totalBetBig, reply.userBetBig};
    entered.SlotSmall = {reply.smallCount, reply.totalBetSmall, reply.userBetSmall};
    entered.Result = reply.result;
    entered.History = reply.history;
    keepLatest(entered.History);
}

void TXMEntity::step(const TXM2_Push& push)
{
    if (!accepts(push.roomId))
        return;
    room(push.roomId).roundId = push.roundId;
    for (TXMRoom* each : {&RoomKim, &RoomKimKhoa}) {
        // The named room moves in any case. The other follows only if the rules move both, and,
        // where entry is needed, only once it has been entered.
        if (each == &room(push.roomId) || (m_rules.stepMovesBothRooms && (each->isEntered || !m_rules.needsEntry))) {
            each->SetCurrentStep(push.step.state);
            each->StepIndex = push.step.index;
        }
    }
    if (push.step.state != TXMState::NewRound)
        return;
    for (TXMRoom* each : {&RoomKim, &RoomKimKhoa})
        each->SlotBig = each->SlotSmall = {};
}

void TXMEntity::bet(const TXM3_Response& bet, bool isOwn)
{
    if (!accepts(bet.roomId))
        return;
    TXMSlot& side = room(bet.roomId).slot(bet.slotId);
    // The message carries totals, not increments, so they replace the old figures.
    side.NumberUserBet = bet.userBetCount;
    side.TotalBet = bet.totalBet;
    // Another player's bet must not overwrite the own stake.
    if (isOwn)
        side.TotalUserBet = bet.totalUserInSlotBet;
}

void TXMEntity::settle(int roomId, Money totalFirst, Money totalSecond)
{
    if (!accepts(roomId))
        return;
    TXMRoom& paid = room(roomId);
    paid.SetCurrentStep(TXMState::Pay);
    paid.SlotBig.TotalBet = totalFirst;
    paid.SlotSmall.TotalBet = totalSecond;
}

void TXMEntity::addOutcome(int roomId, const RoundHistory& outcome)
{
    if (!accepts(roomId))
        return;
    room(roomId).History.append(outcome);
    keepLatest(room(roomId).History);
}

void TXMEntity::pay(int roomId, const RoundHistory& outcome, const QList<int>& result)
{
    // Only the bettor counts are reset, in both rooms; the staked amounts stay until the new
    // round.
    for (TXMRoom* each : {&RoomKim, &RoomKimKhoa})
        each->SlotBig.NumberUserBet = each->SlotSmall.NumberUserBet = 0;
    TXMRoom& paid = room(roomId);
    paid.Step = TXMState::Pay;
    paid.Result = result;
    paid.History.append(outcome);
    keepLatest(paid.History);
}

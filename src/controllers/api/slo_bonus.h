// Controllers of the line-slot bonus games: types 2 and 3 of the machine's own service.
#pragma once

#include "controllers/api/slot_request.h"
#include "network/slo_bonus.h"

using SLOMiniGameEnterApi = ShowsBonusError<LineSlotApi<2, SLO2_Request, SLO2_Response>>;

// A move's reply is handed on by its kind, with `content` read as that kind's record; a kind without a handler, or an
// unknown one, is dropped.
class SLOMiniGamePlayApi : public ShowsBonusError<LineSlotApi<3, SLO3_Request, SLO3_Response>> {
public:
    using ShowsBonusError::ShowsBonusError;

    void sendMove(const QString& miniGameId, int roomId, const QString& content)
    {
        send(SLO3_Request{{miniGameId, roomId}, content});
    }

    Event<SLOOpenTreasure_Response> handlerOpenTreasure;
    Event<SLOSlotSpin_Response> handlerSlotSpin;
    Event<SLODouble_Response> handlerDouble;
    Event<SLOVQMMSpin_Response> handlerVQMMSpin;

private:
    Outcome deliver(const ResponseObject& response) override
    {
        const std::optional<SLO3_Response> reply = recordOf<SLO3_Response>(response);
        if (!reply)
            return Outcome::Unreadable;
        if (!handler.isEmpty())
            handler.fire(*reply);
        const QByteArray content = reply->content.toUtf8();
        if (reply->miniGameId == slot_bonus::treasure)
            return decodeFor(handlerOpenTreasure, content);
        if (reply->miniGameId == slot_bonus::miniSlot)
            return decodeFor(handlerSlotSpin, content);
        if (reply->miniGameId == slot_bonus::doubleUp)
            return decodeFor(handlerDouble, content);
        if (reply->miniGameId == slot_bonus::wheelSpin)
            return decodeFor(handlerVQMMSpin, content);
        return Outcome::Delivered;
    }
};

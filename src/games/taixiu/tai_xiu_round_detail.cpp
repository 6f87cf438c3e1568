/*
 * Asks the server for one round and turns its reply into the RoundDetail that the base view draws.
 * requestDetail sends the request, detailOf converts the answer, and showDetail receives the
 * result, or none when the dice are unusable.
 */
#include "games/taixiu/tai_xiu_round_detail.h"

#include "games/common/dice/dice.h"
#include "network/user.h"

std::optional<RoundDetail> TaiXiuRoundDetail::detailOf(const HIS2_Response& reply)
{
    if (!dice::isThrow(reply.results))
        return std::nullopt;
    RoundDetail detail{.roundId = reply.roundId,
                       .score = QString::number(dice::sum(reply.results)),
                       .firstSideWon = dice::sum(reply.results) >= TXMSide::leastBigSum,
                       .first = reply.tai,
                       .second = reply.xiu,
                       .bestName = reply.biggestDisplayName,
                       .bestWin = reply.biggestWin};
    for (const int value : reply.results)
        detail.outcome.append(dice::artOf(value));
    return detail;
}

void TaiXiuRoundDetail::requestDetail(const QString& roundId, int moneyType)
{
    // The handlers belong to this new request object, so they have to be added after each emplace
    // and before sending.
    historyApi.emplace(this);
    historyApi->handler.add(this, [this, roundId, moneyType](const HIS2_Response& reply) {
        std::optional<RoundDetail> detail = detailOf(reply);
        // A reply may come without its round id; the id that was asked for then stands in.
        if (detail && detail->roundId.isEmpty())
            detail->roundId = roundId;
        showDetail(moneyType, detail);
    });
    historyApi->handlerError.add(this, [this](const ErrorMessage& error) {
        detailFailed();
        handleErrorMessage(historyApi->code(), historyApi->type(), error);
    });
    historyApi->sendRequest(loggedInUser().value_or(User()).userId, "TXM", roundId, moneyType);
}

/*
 * Calms both figures, asks the server for the round and, once the reply is there, fills the
 * inherited detail view and lets the figures react. The reply supplies cards and bets, the tapped
 * round the winner.
 */
#include "games/longho/long_ho_round_detail.h"

#include "games/longho/long_ho_rules.h"
#include "network/lho.h"
#include "network/user.h"

namespace {
constexpr double figureDelay = 0.1;
}

RoundDetail LongHoRoundDetail::detailOf(const LHOHistory& reply, const RoundHistory& round)
{
    // The dragon's cards come first and the tiger's follow in the same list, at most five of each.
    return {.roundId = round.roundId,
            .outcome = long_ho::cardPictures(reply.results.value(0)) + long_ho::cardPictures(reply.results.value(1)),
            .firstSideWon = round.result == LhoSide::Dragon,
            .first = reply.tai,
            .second = reply.xiu};
}

void LongHoRoundDetail::requestDetail(const QString& roundId, int moneyType)
{
    longAnim->Play(false, LongHoFigure::Calm);
    hoAnim->Play(false, LongHoFigure::Calm);
    historyApi.emplace(this);
    historyApi->handler.add(this, [this, roundId, moneyType](const LHOHistory& reply) {
        // The tapped round is used only if its id is the one this request asked for, so another
        // round's winner is not taken over.
        const RoundHistory round = request().round.roundId == roundId ? request().round : RoundHistory{roundId, 0};
        showDetail(moneyType, detailOf(reply, round));
        start(playFigures(round.result == LhoSide::Dragon));
    });
    historyApi->handlerError.add(this, [this](const ErrorMessage& error) {
        detailFailed();
        handleErrorMessage(historyApi->code(), historyApi->type(), error);
    });
    historyApi->sendRequest(loggedInUser().value_or(User()).userId, "LHO", roundId, moneyType);
}

// Exactly one figure cheers here, by the round's winner; the table goes by the ranks and may let
// both cheer.
Routine LongHoRoundDetail::playFigures(bool dragonWon)
{
    co_await seconds(figureDelay);
    longAnim->Play(dragonWon, dragonWon ? LongHoFigure::Winning : LongHoFigure::Crying);
    hoAnim->Play(!dragonWon, dragonWon ? LongHoFigure::Crying : LongHoFigure::Winning);
}

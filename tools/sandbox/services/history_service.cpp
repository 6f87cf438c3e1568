/*
 * Answers history requests by reading the PlayLog and reshaping its rounds into reply records. The
 * constructor registers two families of handlers: lists of the player's own plays, and the detail
 * of one round. They share the lookup code and differ in the converter function passed in, for
 * dice or for cards. betsOnSide() rebuilds the refund of single bets, which the log holds only as
 * a sum per play.
 */
#include "sandbox/services/history_service.h"

#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

HIS0_Response diceRow(const PlayedRound& round, const Play& play)
{
    return {play.bets, round.time, round.roundId, play.win, play.refund, round.results, play.buySlot};
}

LhoHistoryResponse cardRow(const PlayedRound& round, const Play& play)
{
    return {play.bets, round.time, round.roundId, play.win, play.refund, round.cards};
}

HIS2_Response diceDetail(const PlayedRound& round)
{
    // A round without plays gets an empty Play, because std::ranges::max must not be given an
    // empty range.
    const Play best = round.plays.isEmpty() ? Play() : std::ranges::max(round.plays, {}, &Play::win);
    return {round.time,
            0,
            round.results,
            betsOnSide(round, true),
            betsOnSide(round, false),
            round.roundId,
            best.win > 0 ? best.displayName : QString(""),
            best.win};
}

LHOHistory cardDetail(const PlayedRound& round)
{
    return {round.time, 0, round.cards, betsOnSide(round, true), betsOnSide(round, false)};
}

} // namespace

// Slot 0 is the first side, any other the second. A player's refund is set against their bets on the larger side,
// the latest first, as the round's settling gave it back.
QList<TXMBetSlot> betsOnSide(const PlayedRound& round, bool isFirstSide)
{
    Money first = 0;
    Money second = 0;
    for (const Play& play : round.plays) {
        for (const MyBet& bet : play.bets)
            (bet.slotId == 0 ? first : second) += bet.bet;
    }
    // With equal sides neither is larger, so no refund is shown on either.
    const bool isLarger = isFirstSide ? first > second : second > first;
    QList<TXMBetSlot> side;
    for (const Play& play : round.plays) {
        QList<Money> refunds(play.bets.size(), 0);
        Money refund = isLarger ? play.refund : 0;
        // Spreads the refund from the last bet backwards, none getting more than its stake: bets
        // of 100, 50 and 80 with a refund of 100 get back 0, 20 and 80. Bets on the other side are
        // passed over.
        for (qsizetype i = play.bets.size() - 1; i >= 0 && refund > 0; --i) {
            if ((play.bets[i].slotId == 0) == isFirstSide) {
                refunds[i] = std::min(refund, play.bets[i].bet);
                refund -= refunds[i];
            }
        }
        for (qsizetype i = 0; i < play.bets.size(); ++i) {
            if ((play.bets[i].slotId == 0) == isFirstSide)
                side.append({play.bets[i].bet, refunds[i], round.time, play.displayName});
        }
    }
    return side;
}

HistoryService::HistoryService(Sandbox& sandbox) : Service(sandbox)
{
    // The handlers copy this pointer, not the log, so they see rounds recorded later, and the
    // PlayLog must outlive them.
    const PlayLog* log = &sandbox.service<PlayLog>();

    // Row is deduced from the converter. The inner lambda captures by value because it outlives
    // the constructor, whose locals the outer one only borrows.
    const auto serveOwnRounds = [&]<class Row>(int type, bool asDealer, Row (*rowOf)(const PlayedRound&, const Play&)) {
        sandbox.game.onPlayer<HIS0_Request>("his", type, [=](const Call& call, Account& account, const auto& request) {
            QList<Row> rows;
            for (const auto& [round, play] : log->playsOf(account.user.userId, request.gameId)) {
                // Being dealer or not separates types 0 and 1; when nothing matches, the reply is
                // an empty list, not a failure.
                if (round.moneyType == request.moneyType && play.isDealer == asDealer)
                    rows.append(rowOf(round, play));
            }
            call.reply(rows);
        });
    };
    serveOwnRounds(0, false, diceRow);
    serveOwnRounds(1, true, diceRow);
    serveOwnRounds(7, false, cardRow);

    const auto serveDetail = [&](int type, auto detailOf) {
        sandbox.game.onPlayer<HIS2_Request>("his", type, [=](const Call& call, Account&, const auto& request) {
            if (const PlayedRound* round = log->round(request.gameId, request.roundId, request.moneyType))
                call.reply(detailOf(*round));
            else
                call.fail(GameServer::refused, "No such round");
        });
    };
    serveDetail(2, diceDetail);
    serveDetail(4, cardDetail);
}

} // namespace sandbox

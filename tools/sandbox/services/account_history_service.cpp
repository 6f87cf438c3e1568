/*
 * Answers the statistics API's history lists for one account. It registers its handlers with
 * StatisticsService, and each request reads the ledger or the play log afresh and turns the
 * entries into rows with formatted times and amounts. Nothing is kept here, so the lists show what
 * those two services hold at that moment.
 */
#include "sandbox/services/account_history_service.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "network/his.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/statistics_service.h"

namespace sandbox {
namespace {

// As the servers write it, seven hours ahead of UTC.
QString serverTime(qint64 unixTime)
{
    // The offset is fixed and does not depend on the machine's time zone: Unix time 0 gives
    // "01/01/1970 07:00:00".
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::OffsetFromUTC, 7 * 3600).toString("dd/MM/yyyy HH:mm:ss");
}

UserHistoryEntity movementOf(const LedgerLine& line)
{
    return {serverTime(line.time), line.service, line.matchId, StringClass::FormatFormMoney(line.change), line.note};
}

} // namespace

AccountHistoryService::AccountHistoryService(Sandbox& sandbox) : Service(sandbox)
{
    StatisticsService& statistics = sandbox.service<StatisticsService>();
    // The ledger is looked up at each call and not in the constructor, so building this service
    // does not build the ledger.
    const auto linesOf = [this](const Account& account) {
        return this->sandbox.service<Ledger>().linesOf(account.user.userId);
    };
    statistics.serveList(ServerConfigs::TransactionURL, [linesOf](const WebCall&, const Account& account) {
        QList<TransactionHistory> rows;
        for (const LedgerLine& line : linesOf(account))
            rows.append({line.service, line.before, line.change, line.after, "", line.matchId, serverTime(line.time),
                         line.note});
        return rows;
    });
    // Makes one handler per direction. The inner lambda copies linesOf and credits, since both are
    // gone when the constructor returns and the handlers live on.
    const auto movements = [linesOf](bool credits) {
        return [linesOf, credits](const WebCall&, const Account& account) {
            QList<UserHistoryEntity> rows;
            // A change of +500 goes to the recharge list and one of -500 to the cash-out list; a
            // change of 0 counts as not a credit and goes to the latter.
            for (const LedgerLine& line : linesOf(account))
                if ((line.change > 0) == credits)
                    rows.append(movementOf(line));
            return rows;
        };
    };
    statistics.serveList(ServerConfigs::HistoryRecharge, movements(true));
    statistics.serveList(ServerConfigs::HistoryCashout, movements(false));
    // This list is answered but has no rows for anyone.
    statistics.serveList(ServerConfigs::HistoryTransfer,
                         [](const WebCall&, const Account&) { return QList<UserHistoryEntity>(); });
    statistics.serveList(ServerConfigs::HistoryPlay, [this](const WebCall&, const Account& account) {
        QList<UserHistoryEntity> rows;
        for (const PlayLog::OwnPlay& own : this->sandbox.service<PlayLog>().playsOf(account.user.userId, "TXM")) {
            const QString result = own.play.win > 0 ? "Won " + StringClass::FormatFormMoney(own.play.win) : "Lost";
            rows.append({serverTime(own.round.time), "Tài Xỉu", own.round.roundId,
                         StringClass::FormatFormMoney(own.play.stake()), result});
        }
        return rows;
    });
}

} // namespace sandbox

/*
 * Answers three requests: the running events, the events page, and one event's honour table. The
 * first two reply with the service's lists as they stand at the time of the call, so a change to
 * either list shows in the next reply. The table is not stored but made for each request from the
 * play log's top winners.
 */
#include "sandbox/services/event_service.h"

#include "core/string_class.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

EventService::EventService(Sandbox& sandbox) : Service(sandbox)
{
    pageEvents = {
        {"tx-week",
         "Tài Xỉu week",
         "",
         "Monday to Sunday",
         "Every player",
         "The biggest winners of the week share a prize.",
         "Biggest winners",
         {"This week", "Last week"},
         {"Rank", "Player", "Won"}},
        {"newcomers",
         "Newcomers' cup",
         "",
         "This month",
         "Players of this month",
         "Play every day of the month.",
         "Most rounds",
         {},
         {"Rank", "Player", "Rounds", "Prize"}},
    };
    sandbox.game.on<EmptyRequest>("evn", 0, [this](const Call& call, const EmptyRequest&) { call.reply(events); });
    sandbox.game.on<EmptyRequest>("evn", 1, [this](const Call& call, const EmptyRequest&) { call.reply(pageEvents); });
    sandbox.game.on<EVN2_Request>("evn", 2, [this](const Call& call, const EVN2_Request& request) {
        const auto event = std::ranges::find(pageEvents, request.eventId, &NewEventEntity::id);
        if (event == pageEvents.end())
            return call.fail(GameServer::refused, "There is no such event");
        // An event without periods accepts whatever period is sent; one with periods accepts only
        // those it lists.
        if (!event->timeFilter.isEmpty() && !event->timeFilter.contains(request.timeFilter))
            return call.fail(GameServer::refused, "There is no such period");
        QList<EVN2_Response> rows;
        const QList<Winner> winners = this->sandbox.service<PlayLog>().topWinners("TXM");
        // Last week's table is the same players a little further down.
        const qsizetype from = request.timeFilter == u"Last week" ? 3 : 0;
        // Stops at ten rows or when the winners run out. Ranks count the rows, not the winners, so
        // the fourth winner is number 1 in last week's table, and three winners or fewer leave it
        // empty.
        for (qsizetype i = from; i < winners.size() && rows.size() < 10; ++i)
            rows.append({{QString::number(rows.size() + 1), winners[i].displayName,
                          StringClass::FormatFormMoney(winners[i].amount)}});
        call.reply(rows);
    });
}

} // namespace sandbox

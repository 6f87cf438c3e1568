// The statistics web API below "stat/": the token check, paging, and the game histories and rankings.
#pragma once

#include "network/statistics.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class StatisticsService : public Service {
public:
    static constexpr int pageSize = 10;

    explicit StatisticsService(Sandbox& sandbox);

    // Serves the list that rowsOf(call, account) gives to a caller whose token fits their user id. The list comes in
    // pages when a page is asked for.
    template <class RowsOf>
    void serveList(const QString& path, RowsOf rowsOf)
    {
        sandbox.web.on("stat/" + path, [this, rowsOf](const WebCall& call) {
            if (Account* account = callerOf(call))
                call.replyRecord(pageOf(call, rowsOf(call, *account)));
            else
                call.reply("Bad token", 403);
        });
    }

private:
    template <class Row>
    static WebPage<Row> pageOf(const WebCall& call, const QList<Row>& rows)
    {
        if (!call.query.hasQueryItem("page"))
            return {0, 1, rows};
        const int pages = int((rows.size() + pageSize - 1) / pageSize);
        const int page = std::clamp(call.parameter("page").toInt(), 0, std::max(pages - 1, 0));
        return {page, pages, rows.mid(page * pageSize, pageSize)};
    }

    Account* callerOf(const WebCall& call) const;
};

} // namespace sandbox

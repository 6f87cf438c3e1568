// One list of the statistics web API: its address and its columns.
#pragma once

#include "network/statistics.h"
#include "views/common/tables/table_column.h"

struct WebList {
    struct Page {
        int page;
        int totalPage;
        TableRows rows;
    };

    WebList() = default;
    // The address is a pattern for statisticsAddress(); a list has a pager when it holds "{page}".
    template <class Row>
    WebList(QString address, const Columns<Row>& columns, QString tabTitle = {})
        : address(std::move(address)), tabTitle(std::move(tabTitle)), heads(headsOf(columns))
    {
        decode = [columns](const QJsonValue& reply) -> std::optional<Page> {
            WebPage<Row> page;
            if (!reply.toObject().contains("rows") || !json::read(reply, page))
                return std::nullopt;
            return Page{page.page, page.totalPage, TableRows::of(columns, page.rows)};
        };
    }

    bool isPaged() const { return address.contains("{page}"); }

    QString address;
    QString tabTitle;
    QList<ColumnHead> heads;
    // Nothing for a reply that is not such a list.
    std::function<std::optional<Page>(const QJsonValue& reply)> decode;
};

// Columns over the untyped rows of a web list, each showing the member that its key names.
#pragma once

#include "views/common/tables/table_column.h"

#include <QJsonValue>

namespace GameHistoryItem {

// "index" and "stt" are the row's number, "time" goes on two lines and "round_id" gets a "#". A key with "/" is a
// path, which also leads into a text that holds an object with ";" between its members. Empty for a missing member.
QString textOf(const QString& key, const QJsonValue& row, int index);

// Its cells are named by the key.
Column<QJsonValue> column(const QString& key, const QString& title, int weight = 3);
// An amount in full; whatever else the member holds is shown as it is.
Column<QJsonValue> money(const QString& key, const QString& title, int weight = 3);

} // namespace GameHistoryItem

// The columns of mini Xoc Dia's history: the round's coins and the door bet on are drawn as coins.
#pragma once

#include "views/common/tables/table_column.h"

#include <QJsonValue>

namespace XdmHistory {

Columns<QJsonValue> columns();
// The pictures of four coin faces; nothing for anything but four faces of 0 and 1.
QStringList coinPictures(const QList<int>& faces);

} // namespace XdmHistory

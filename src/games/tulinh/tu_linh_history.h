// The columns of Tu Linh's history: the cards that a row carries, and the gate that was bet on by its name.
#pragma once

#include "views/common/tables/table_column.h"

#include <QJsonValue>

namespace TuLinhHistory {

Columns<QJsonValue> columns();
// "BCT_DRAGON" and on for gates 1 to 4; empty for any other.
QString gateKey(int gate);
// The pictures of cards such as "12_3-1_0-5_2"; a card that cannot be read shows its back.
QStringList cardPictures(const QString& cards);

} // namespace TuLinhHistory

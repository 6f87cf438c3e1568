#include "games/common/bct_helper.h"

#include <QStringList>

namespace BCTHelper {

QList<Money> parseLong(const QString& arr)
{
    QList<Money> values;
    if (arr.isEmpty())
        return values;
    for (const QString& item : arr.split(u'|')) {
        const qsizetype colon = item.indexOf(u':');
        bool isNumber = false;
        const Money value = item.mid(colon + 1).trimmed().toLongLong(&isNumber);
        values.append(isNumber ? value : 0);
    }
    return values;
}

QList<SlotGameWin> parseSlotWins(const QString& arr)
{
    QList<SlotGameWin> wins;
    for (const QString& item : arr.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(u':');
        bool isId = false;
        bool isAmount = false;
        const int id = pair.value(0).trimmed().toInt(&isId);
        const Money value = pair.value(1).trimmed().toLongLong(&isAmount);
        if (pair.size() == 2 && isId && isAmount)
            wins.append({id, value});
    }
    return wins;
}

} // namespace BCTHelper

/*
 * Turns one untyped JSON row into cell texts, with the key deciding how. The cells of column and
 * money both get their text from textOf, which numbers the row, follows a path through textAtPath
 * or reads a single member through plainText.
 */
#include "views/common/history/game_history_item.h"

#include "core/json.h"
#include "views/common/tables/columns.h"

namespace GameHistoryItem {
namespace {

QString plainText(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return {};
    return value.isString() ? value.toString() : QString::fromUtf8(json::serialize(value));
}

// For the key "a/b" and a member a that holds the text {"b":1;"c":2}, the first step turns the
// semicolon into a comma and parses the text, and the second reads 1 from b. A path that stops at
// an object gives an empty text.
QString textAtPath(const QStringList& parts, QJsonObject object)
{
    QString text;
    for (qsizetype i = 0; i < parts.size() && object.contains(parts[i]); ++i) {
        const QJsonValue value = object.value(parts[i]);
        if (value.isObject())
            object = value.toObject();
        else if (value.isString() && i + 1 < parts.size())
            object = json::parseValue(value.toString().replace(u';', u',').toUtf8()).toObject();
        else
            text = plainText(value);
    }
    return text;
}

} // namespace

QString textOf(const QString& key, const QJsonValue& row, int index)
{
    if (key == u"index" || key == u"stt")
        return QString::number(index + 1);
    if (key.contains(u'/'))
        return textAtPath(key.split(u'/'), row.toObject());

    const QString text = plainText(row[key]);
    if (key == u"time")
        return columns::onTwoLines(text);
    return key == u"round_id" && !text.isEmpty() ? u'#' + text : text;
}

Column<QJsonValue> column(const QString& key, const QString& title, int weight)
{
    return {{key, title, weight}, [key](const QJsonValue& row, int index) { return Cell{textOf(key, row, index)}; }};
}

Column<QJsonValue> money(const QString& key, const QString& title, int weight)
{
    return {{key, title, weight, Qt::AlignRight}, [key](const QJsonValue& row, int index) {
                const QString text = textOf(key, row, index);
                bool isWhole = false;
                // A text such as "1.5" or an empty one leaves isWhole false and is shown
                // unformatted.
                const Money amount = text.toLongLong(&isWhole);
                return columns::moneyCell(isWhole ? StringClass::FormatFormMoney(amount) : text);
            }};
}

} // namespace GameHistoryItem

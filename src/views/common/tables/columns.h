// The columns that most tables are made of: `columns::money("won", title, &Round::total)`.
#pragma once

#include "core/string_class.h"
#include "views/common/tables/table_column.h"

namespace columns {

// Seconds since 1970 at the servers' time, seven hours ahead of UTC.
QString serverTime(qint64 unixTime, const QString& format = "HH:mm:ss\ndd/MM/yyyy");
// A server's own "date time", on two lines.
QString onTwoLines(QString time);

// An amount as the server formatted it, or one to show exactly.
Cell moneyCell(const QString& amount);
inline Cell moneyCell(Money amount)
{
    return moneyCell(StringClass::FormatFormMoney(amount));
}

template <class Row>
Column<Row> text(const QString& name, const QString& title, QString Row::*member, int weight = 3)
{
    return {{name, title, weight}, [member](const Row& row, int) { return Cell{row.*member}; }};
}

// An amount, or a text in which the server has formatted one.
template <class Row, class Amount>
Column<Row> money(const QString& name, const QString& title, Amount Row::*member, int weight = 3)
{
    return {{name, title, weight, Qt::AlignRight}, [member](const Row& row, int) {
                if constexpr (std::is_integral_v<Amount>)
                    return moneyCell(Money(row.*member));
                else
                    return moneyCell(row.*member);
            }};
}

// Unix seconds, or a text in which the server has formatted them.
template <class Row, class Time>
Column<Row> time(const QString& title, Time Row::*member)
{
    return {{"time", title, 3}, [member](const Row& row, int) {
                if constexpr (std::is_integral_v<Time>)
                    return Cell{serverTime(row.*member)};
                else
                    return Cell{onTwoLines(row.*member)};
            }};
}

} // namespace columns

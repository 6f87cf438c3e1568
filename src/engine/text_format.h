// Fills the numbered places of a text: formatText("Won {0} {1}", amount, currency).
#pragma once

#include <QStringList>

// One pass, so a value that holds "{1}" stays as it is; a place without a value stays too.
QString fillPlaces(const QString& pattern, const QStringList& values);

template <class Value>
QString toText(const Value& value)
{
    if constexpr (std::is_arithmetic_v<Value>)
        return QString::number(value);
    else
        return QString(value);
}

template <class... Values>
QString formatText(const QString& pattern, const Values&... values)
{
    return fillPlaces(pattern, {toText(values)...});
}

// A throw of three dice, as it comes from the server.
#pragma once

#include <QList>
#include <QString>

#include <numeric>

namespace dice {

constexpr int count = 3;
constexpr int faces = 6;

// Check this before a throw is drawn.
inline bool isThrow(const QList<int>& values)
{
    return values.size() == count &&
           std::ranges::all_of(values, [](int value) { return value >= 1 && value <= faces; });
}

inline qint64 sum(const QList<int>& values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}

// The art of a face, 1 to 6.
inline QString artOf(int value)
{
    return "builtin/dice/die_" + QString::number(value);
}

} // namespace dice

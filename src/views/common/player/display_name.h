// How a player's display name is shown where room is short: a long one is cut to its first characters and "..".
#pragma once

#include <QString>

namespace display_name {

constexpr int longestWhole = 12;
constexpr int cutLength = 10;

// Counts what a reader takes for one character, so that no letter, accent or emoji is cut in two.
QString shortened(const QString& name);

} // namespace display_name

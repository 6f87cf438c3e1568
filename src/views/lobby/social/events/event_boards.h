// Which honour board each event of the events popup opens, and on which tab.
#pragma once

#include "views/common/tables/web_list_popup.h"

namespace events {

constexpr int DefaultEventIndex = 1;
constexpr int TXDuDayIndex = 5;        // the Tai Xiu streaks
constexpr int XDThienDiaNhanIndex = 6; // the Xoc Dia titles
constexpr int totalMainEvent = 13;

struct EventBoard {
    WebBoard board;
    int tab = 0;
};

// Nothing for an event without a board.
std::optional<EventBoard> boardOf(int event);
// The language key of a main event's name.
QString nameKeyOf(int event);

} // namespace events

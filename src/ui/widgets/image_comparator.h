// Orders items by their height on the screen, the lowest first: `std::ranges::sort(chips, ImageComparator())`.
#pragma once

#include "engine/geometry.h"

struct ImageComparator {
    bool operator()(QQuickItem* a, QQuickItem* b) const { return localPosition(a).y() < localPosition(b).y(); }
};

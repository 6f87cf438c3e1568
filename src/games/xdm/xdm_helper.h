// Mini Xoc Dia's own text formats, and how a result stands on the road: four coin faces as "1_0_0_1", and the road's
// history as "x|y|2,1,4,0".
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace XDMHelper {

// Pieces that are no number read as -1, which no coin shows.
QList<int> parseResult(const QString& arr);
// Empty unless the text has exactly three pieces.
QList<int> parseHis(const QString& arr);

} // namespace XDMHelper

// A result on the road: its side, the number in its cell and the counters it raises.
struct RoadResult {
    bool isEven{};
    int number{};
    QList<int> counters; // of 0 even, 1 even with four of face 0, 2 even with four of face 1, 3 odd, 4 odd with three
                         // of face 1, 5 odd with one of face 1
};

// From the count of coins of face 0 and of face 1; none for anything but four coins.
std::optional<RoadResult> classify(int zeros, int ones);
// A history value from 0 to 4; none for any other.
std::optional<RoadResult> classifyHistory(int value);
std::optional<RoadResult> classifyFaces(const QList<int>& faces);

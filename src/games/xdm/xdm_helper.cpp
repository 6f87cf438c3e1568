/*
 * Turns the server's texts into numbers and sorts four coins into one of five results. Live faces
 * and history values both end in classify, so the two sources give the road the same sides,
 * numbers and counters.
 */
#include "games/xdm/xdm_helper.h"

#include <QStringList>

namespace XDMHelper {

QList<int> parseResult(const QString& arr)
{
    QList<int> faces;
    for (const QString& piece : arr.split(u'_', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int face = piece.trimmed().toInt(&isNumber);
        // The -1 keeps the piece's place: "1_x_0_1" gives 1, -1, 0, 1, which classifyFaces then
        // refuses.
        faces.append(isNumber ? face : -1);
    }
    return faces;
}

QList<int> parseHis(const QString& arr)
{
    const QStringList pieces = arr.split(u'|');
    QList<int> values;
    if (pieces.size() != 3)
        return values;
    for (const QString& item : pieces[2].split(u',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int value = item.trimmed().toInt(&isNumber);
        values.append(isNumber ? value : -1);
    }
    return values;
}

} // namespace XDMHelper

std::optional<RoadResult> classify(int zeros, int ones)
{
    if (zeros == 2 && ones == 2)
        return RoadResult{true, 2, {0}};
    if (zeros == 4 && ones == 0)
        return RoadResult{true, 4, {1, 0}};
    if (zeros == 0 && ones == 4)
        return RoadResult{true, 4, {2, 0}};
    if (zeros == 1 && ones == 3)
        return RoadResult{false, 3, {4, 3}};
    if (zeros == 3 && ones == 1)
        return RoadResult{false, 1, {5, 3}};
    return std::nullopt;
}

std::optional<RoadResult> classifyHistory(int value)
{
    if (value < 0 || value > 4)
        return std::nullopt;
    // An even value counts the zeros and an odd one the ones: 4 is four zeros, 0 four ones, 3
    // three ones and 1 a single one.
    return value % 2 == 0 ? classify(value, 4 - value) : classify(4 - value, value);
}

std::optional<RoadResult> classifyFaces(const QList<int>& faces)
{
    const auto zeros = int(std::ranges::count(faces, 0));
    const auto ones = int(std::ranges::count(faces, 1));
    // Fails when a face is neither 0 nor 1; an empty list passes here but matches no case in
    // classify.
    return zeros + ones == int(faces.size()) ? classify(zeros, ones) : std::nullopt;
}

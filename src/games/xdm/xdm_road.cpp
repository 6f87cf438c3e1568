/*
 * Lays results out in columns and counts them. A history rebuild and a live result both go through
 * add, which keeps the position of the next cell; unreadable results are skipped.
 */
#include "games/xdm/xdm_road.h"

void XdmRoad::addHisResultArr(const QList<int>& history)
{
    m_cells.clear();
    m_values = {};
    currentIndexInCol = 0;
    currentCol = 0;
    currentType = false;
    validTypeCheck = false;
    for (const int value : history) {
        if (const std::optional<RoadResult> result = classifyHistory(value))
            add(*result);
    }
}

void XdmRoad::addResult(const QList<int>& faces)
{
    if (const std::optional<RoadResult> result = classifyFaces(faces))
        add(*result);
}

void XdmRoad::add(const RoadResult& result)
{
    for (const int counter : result.counters)
        ++m_values[counter];
    const bool isFull = currentIndexInCol >= maxItemInCol;
    // The first result has no side to differ from, which validTypeCheck tells.
    const bool isNewSide = validTypeCheck && result.isEven != currentType && !m_cells.isEmpty();
    if (isFull || isNewSide) {
        currentIndexInCol = 0;
        // A seventh even in a row also opens a column. Reaching column 20 drops column 0, and the
        // new cell lands in column 19.
        if (++currentCol >= maxCol)
            removeFirstCol();
    }
    validTypeCheck = true;
    m_cells.append({currentCol, currentIndexInCol++, result.isEven, result.number});
    currentType = result.isEven;
}

void XdmRoad::removeFirstCol()
{
    m_cells.removeIf([](const Cell& cell) { return cell.col == 0; });
    for (Cell& cell : m_cells)
        --cell.col;
    --currentCol;
}

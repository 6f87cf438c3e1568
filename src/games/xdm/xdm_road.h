// The road of mini Xoc Dia: one column for each run of even or odd results, six cells to a column, the latest twenty
// columns, and six counters since the last rebuild.
#pragma once

#include "games/xdm/xdm_helper.h"

#include <array>

class XdmRoad {
public:
    static constexpr int maxItemInCol = 6;
    static constexpr int maxCol = 20;

    struct Cell {
        int col{};
        int row{}; // 0 is the top
        bool isEven{};
        int number{};
    };

    void addHisResultArr(const QList<int>& history);
    void addResult(const QList<int>& faces);
    void add(const RoadResult& result);

    const QList<Cell>& cells() const { return m_cells; }
    const std::array<int, 6>& values() const { return m_values; }

private:
    void removeFirstCol();

    QList<Cell> m_cells;
    std::array<int, 6> m_values{};
    int currentIndexInCol = 0;
    int currentCol = 0;
    bool currentType = false;
    bool validTypeCheck = false;
};

// The columns and texts that the fish game's lists share.
#pragma once

#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace fish_columns {

inline QString text(const char* key, const char* fallback)
{
    return LanguageManager::LoadKey(key, fallback);
}

// Rows are numbered from 1.
template <class Row>
Column<Row> number()
{
    return {{"no", "#", 1}, [](const Row&, int index) { return Cell{QString::number(index + 1)}; }};
}

template <class Row>
Column<Row> day()
{
    return {{"time", text("COLUMN_TIME", "Time"), 3},
            [](const Row& row, int) { return Cell{columns::onTwoLines(row.day)}; }};
}

} // namespace fish_columns

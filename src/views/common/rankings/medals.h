// The columns that make a table a ranking: medals for the first three rows, and their names and amounts set off.
#pragma once

#include "network/top.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace medals {

constexpr int count = 3;

// What stands for a rank below the medals.
enum class Others { Number, NumberWithRibbon };

// By the row's index, from 0.
Cell rankCell(int index, Others others = Others::Number);
// In its medal's colour and larger, for the first three rows.
Cell honoured(Cell cell, int index);

template <class Row>
Column<Row> rank(Others others = Others::Number)
{
    return {{"rank", LanguageManager::LoadKey("COLUMN_RANK")},
            [others](const Row&, int index) { return rankCell(index, others); }};
}

template <class Row>
Column<Row> honoured(Column<Row> column)
{
    return {column.head, [cell = column.cell](const Row& row, int index) { return honoured(cell(row, index), index); }};
}

template <class Row>
Column<Row> player(QString Row::*name)
{
    Column<Row> column = columns::text("player", LanguageManager::LoadKey("COLUMN_PLAYER"), name, 4);
    column.head.align = Qt::AlignLeft;
    return honoured(column);
}

// The whole of a plain ranking: rank, player and amount won.
template <class Row>
Columns<Row> winners(QString Row::*name, Money Row::*amount, Others others = Others::Number)
{
    return {rank<Row>(others), player(name),
            honoured(columns::money("won", LanguageManager::LoadKey("COLUMN_WON"), amount, 4))};
}

// When a jackpot of the game server's list was won.
inline QString timeOf(const TopJPResponse& jackpot)
{
    return jackpot.timeCreated > 0 ? columns::serverTime(jackpot.timeCreated) : jackpot.time;
}

} // namespace medals

// A table is described by its columns: each has a heading and makes its cell from a row's record.
#pragma once

#include "engine/lifetime.h"

#include <QColor>
#include <QStringList>

struct Cell {
    QString text;
    // With values the text is our own markup, and they fill its places as plain text.
    QStringList values;
    // Art names, drawn before the text: a medal, dice, cards.
    QStringList pictures;
    QColor color; // the theme's unless set
    int size = 0; // the table's unless set
    bool bold = false;
    // Makes the cell a control: true when it is pressed, false when it is let go.
    OwnedCallback<bool> onPress;
};

struct ColumnHead {
    QString name; // the objectName of its cells
    QString title;
    int weight = 2; // its share of the table's width
    Qt::AlignmentFlag align = Qt::AlignHCenter;
};

template <class Row>
struct Column {
    ColumnHead head;
    std::function<Cell(const Row&, int index)> cell;
};

template <class Row>
using Columns = QList<Column<Row>>;

// Rows with their record type erased. A cell is made only when its row comes into sight.
struct TableRows {
    int count = 0;
    std::function<Cell(int row, int column)> cellAt;

    template <class Row>
    static TableRows of(const Columns<Row>& columns, const QList<Row>& rows)
    {
        return {int(rows.size()),
                [columns, rows](int row, int column) { return columns[column].cell(rows[row], row); }};
    }
};

template <class Row>
QList<ColumnHead> headsOf(const Columns<Row>& columns)
{
    QList<ColumnHead> heads;
    for (const Column<Row>& column : columns)
        heads.append(column.head);
    return heads;
}

// One cell of a table's row: its pictures, then its text.
#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/label.h"
#include "views/common/tables/table_column.h"

class TableCellView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(double start MEMBER m_start NOTIFY changed)
    Q_PROPERTY(double share MEMBER m_share NOTIFY changed)
    Q_PROPERTY(int align MEMBER m_align NOTIFY changed)
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY changed)
    Q_PROPERTY(int size READ textSize NOTIFY changed)
    Q_PROPERTY(bool bold READ isBold NOTIFY changed)

public:
    // Its place and width are fractions of the row's width.
    void show(Cell cell, const ColumnHead& head, double start, double share);

    QStringList pictures() const { return m_cell.pictures; }
    int textSize() const { return m_cell.size; }
    bool isBold() const { return m_cell.bold; }

signals:
    void changed();

protected:
    void onCreated() override;

private:
    // Both take the column's name once they show a cell.
    Ref<Label> label{this, "cell"};
    Ref<Control> touchArea{this, "cell"};
    Cell m_cell;
    QString m_name = "cell";
    double m_start = 0;
    double m_share = 0;
    int m_align = Qt::AlignLeft;
};

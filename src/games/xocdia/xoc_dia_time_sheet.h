// The even and odd outcomes of the table's last rounds, oldest first. The sheet starts empty with the table.
#pragma once

#include "engine/node.h"

#include <QVariantList>

class XocDiaTimeSheet : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList marks READ marks NOTIFY marksChanged)

public:
    static constexpr int maxTimeSheet = 28;

    // 0 even, anything else odd.
    void AddToTimeSheet(int parity);
    void ClearTimeSheet();
    QVariantList marks() const;
    const QList<bool>& oddRounds() const { return m_odd; }

signals:
    void marksChanged();

private:
    QList<bool> m_odd;
};

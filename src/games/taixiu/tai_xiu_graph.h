// One graph of the Tai Xiu statistics: the marks that its layout draws, each a map of numbers.
#pragma once

#include "engine/node.h"

#include <QVariantList>

class TaiXiuGraph : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList marks READ marks NOTIFY marksChanged)

public:
    const QVariantList& marks() const { return m_marks; }
    void setMarks(QVariantList marks)
    {
        m_marks = std::move(marks);
        emit marksChanged();
    }

signals:
    void marksChanged();

private:
    QVariantList m_marks;
};

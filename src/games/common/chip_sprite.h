// One chip on the table: its stake's picture, whose it is, and the place that it goes back to.
#pragma once

#include "core/money.h"
#include "engine/node.h"

class ChipSprite : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY pictureChanged)

public:
    // A stake's own picture, or the largest there is for one without.
    static QString pictureOf(Money value);

    void setUp(Money value, QQuickItem* place, const QString& ownerId);

    Money value = 0;
    QPointer<QQuickItem> place; // where the chip came from, and goes back to
    QString ownerId;
    int flight = 0; // the flight that moves it now; an earlier one leaves it alone

signals:
    void pictureChanged();

private:
    QString m_picture;
};

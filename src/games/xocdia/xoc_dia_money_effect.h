// What a seat won or lost in a round, rising from the seat and fading.
#pragma once

#include "core/money.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"

class XocDiaMoneyEffect : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isWin MEMBER m_isWin NOTIFY changed)

public:
    void show(Money amount, Pool<XocDiaMoneyEffect>& pool);

signals:
    void changed();

private:
    Routine rise(Pool<XocDiaMoneyEffect>* pool);

    Ref<Label> txtAmount{this, "amount"};
    bool m_isWin = true;
};

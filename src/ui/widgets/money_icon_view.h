// The coin of the chosen currency.
#pragma once

#include "engine/node.h"

// Holds whether the currency is gold, as it is at the start, and signals only when a write changes
// that, so equal writes leave bindings alone.
class MoneyIconView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isGold READ isGold WRITE OnChangeMoneyType NOTIFY isGoldChanged)

public:
    bool isGold() const { return m_isGold; }
    void OnChangeMoneyType(bool isGold)
    {
        if (std::exchange(m_isGold, isGold) != isGold)
            emit isGoldChanged();
    }

signals:
    void isGoldChanged();

private:
    bool m_isGold = true;
};

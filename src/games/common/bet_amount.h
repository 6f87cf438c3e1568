// The amount that the player is entering. A key that would overflow it is ignored.
#pragma once

#include "core/money.h"

#include <QtNumeric>

class BetAmount {
public:
    Money value() const { return m_value; }
    void set(Money amount) { m_value = std::max<Money>(amount, 0); }

    void appendDigit(int digit) { scaleAndAdd(10, digit); }
    void appendThousands() { scaleAndAdd(1000, 0); }
    void add(Money amount) { scaleAndAdd(1, amount); }
    void deleteDigit() { m_value /= 10; }

private:
    void scaleAndAdd(Money factor, Money summand)
    {
        Money result = 0;
        if (!qMulOverflow(m_value, factor, &result) && !qAddOverflow(result, summand, &result))
            m_value = result;
    }

    Money m_value = 0;
};

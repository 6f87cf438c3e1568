#include "views/lobby/cash/card_rates.h"

#include "core/string_class.h"
#include "ui/widgets/ui_button.h"

#include <cmath>

namespace CardRates {

Money amountFor(Money faceValue, float multiplier)
{
    if (!std::isfinite(multiplier) || multiplier < 0)
        return 0;
    const float amount = float(faceValue) * multiplier;
    // Beyond this a float holds no exact whole number that a Money could take.
    constexpr float largest = 9.2e18f;
    return amount >= largest ? 0 : Money(std::trunc(amount));
}

Prices pricesOf(const QList<QList<Money>>& faceValues, const QList<QList<float>>& multipliers, int carrier, int limit)
{
    Prices prices;
    const QList<Money> values = faceValues.value(carrier);
    const QList<float> rates = multipliers.value(carrier);
    for (qsizetype i = 0; i < values.size() && prices.faceValues.size() < limit; ++i) {
        const float rate = rates.value(i, -1);
        if (values[i] <= 0 || !std::isfinite(rate) || rate < 0)
            continue;
        prices.faceValues.append(values[i]);
        prices.multipliers.append(rate);
    }
    return prices;
}

QList<int> offered(const QList<int>& carriers, int count)
{
    QList<int> shown;
    for (const int carrier : carriers) {
        if (carrier >= 0 && carrier < count && !shown.contains(carrier))
            shown.append(carrier);
    }
    return shown;
}

} // namespace CardRates

void CardRate::Setup(int index, const QString& price, const QString& currency)
{
    m_background = index % 2 ? color2 : color1;
    emit backgroundChanged();
    cardPrice->setText(price);
    goldPrice->setText(currency);
}

void showRates(const Refs<CardRate>& rows, const Refs<UIButton>& buttons, const CardRates::Prices& prices)
{
    for (int p = 0; p < std::max(rows.size(), buttons.size()); ++p) {
        const bool shown = p < prices.faceValues.size();
        const QString value = shown ? StringClass::FormatFormMoney(prices.faceValues[p]) : QString();
        if (CardRate* row = rows[p]) {
            row->setVisible(shown);
            if (shown)
                row->Setup(
                    p, value,
                    StringClass::FormatFormMoney(CardRates::amountFor(prices.faceValues[p], prices.multipliers[p])));
        }
        if (UIButton* button = buttons[p]) {
            button->setVisible(shown);
            button->setText(value);
        }
    }
}

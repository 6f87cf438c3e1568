/*
 * Words a bonus-wheel prize for display, with the prize type picking what follows the amount.
 */
#include "network/slo_bonus.h"

#include "core/string_class.h"

QString SLOVQMMItem::GetDescription(const QString& gold, const QString& silver) const
{
    QString text = "Trúng " + StringClass::FormatFormMoney(value) + " ";
    switch (type) {
    case MainCurrency:
        return text + gold;
    case SecondCurrency:
        return text + silver;
    case FreeSpins:
        return text + "Lượt quay miễn phí";
    case Experience:
        return text + "Exp";
    default:
        // An unlisted type still shows its amount; the description field is not read.
        return text;
    }
}

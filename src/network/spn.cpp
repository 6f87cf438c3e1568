/*
 * Turns a prize into one display line, with its type picking the suffix.
 */
#include "network/spn.h"

#include "core/string_class.h"

namespace SPN {

QString Gift::GetDescription(const QString& gold, const QString& silver) const
{
    const QString amount = "+" + StringClass::FormatFormMoney(value);
    switch (type) {
    case 0:
        return amount + " " + gold;
    case 1:
        return amount + " " + silver;
    case 2:
        return amount + " EXP";
    default:
        // Other types keep the amount and append the description directly.
        return amount + description;
    }
}

} // namespace SPN

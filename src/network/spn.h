// Service "spn": the wheels. Its prize record is also what a gift code grants.
#pragma once

#include "core/string_class.h"
#include "network/common.h"

namespace SPN {

// A prize: type 0 the main currency, 1 the second, 2 experience, any other described by itself.
struct Gift {
    int type{};
    int value{};
    QString description;

    // With the names of the two currencies.
    QString GetDescription(const QString& gold, const QString& silver) const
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
            return amount + description;
        }
    }
};
BOOST_DESCRIBE_STRUCT(Gift, (), (type, value, description))

} // namespace SPN

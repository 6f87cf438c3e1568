#include "network/chd.h"

#include "core/string_class.h"

QString CHD0_Response::GetResult(const QString& gold, const QString& silver) const
{
    QString text;
    if (money > 0)
        text += "+" + StringClass::FormatFormMoney(money) + " " + gold + "\n";
    if (moneyK > 0)
        text += "+" + StringClass::FormatFormMoney(moneyK) + " " + silver + "\n";
    if (exp > 0)
        text += "+" + QString::number(exp) + " EXP";
    return text;
}

/*
 * Puts one player's picture, name and formatted money into the row's widgets.
 */
#include "games/xocdia/xoc_dia_standing_row.h"

#include "core/string_class.h"

void XocDiaStandingRow::show(const xdg::Player& player)
{
    avatar->setAddress(player.avatar);
    name->setText(player.displayName);
    money->setText(StringClass::FormatFormMoney(player.money));
}

/*
 * Fills one row of the list with a player's avatar and name.
 */
#include "games/xocdia/xoc_dia_invite_row.h"

void XocDiaInviteRow::bind(const UserInvitable& player, int)
{
    avatar->setAddress(player.avatar);
    name->setText(player.userName);
}

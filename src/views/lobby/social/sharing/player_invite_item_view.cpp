/*
 * Fills one friend's row and passes on the player's ticks with the friend's id.
 */
#include "views/lobby/social/sharing/player_invite_item_view.h"

void PlayerInviteItemView::onCreated()
{
    thisToggle->onValueChanged.add(this, [this](bool isOn) {
        if (!m_isBinding)
            onSelected.fire(m_id, isOn);
    });
}

void PlayerInviteItemView::bind(const FBHelper::FacebookInvitableFriend& player, int index)
{
    thisToggle->setObjectName("friend" + QString::number(index));
    m_id = player.Id;
    avatar->setAddress(player.PictureLink);
    txtName->setText(player.FacebookName);
    // The flag marks the change as the code's own, so that showing a stored tick is not reported
    // as a tap.
    m_isBinding = true;
    thisToggle->setOn(player.isSelected);
    m_isBinding = false;
}

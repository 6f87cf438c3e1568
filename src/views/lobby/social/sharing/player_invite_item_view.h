// A friend of the social network that can be invited: picture, name and a box to tick.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/pictures/avatar.h"
#include "views/common/fb_helper.h"

class PlayerInviteItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const FBHelper::FacebookInvitableFriend& player, int index);
    void setSelected(bool isSelected) { thisToggle->setOn(isSelected); }

    // With the friend's id, when the player ticks or clears the box.
    Event<QString, bool> onSelected;

protected:
    void onCreated() override;

private:
    Ref<Toggle> thisToggle{this, "friendTick"};
    Ref<Avatar> avatar{this, "friendPicture"};
    Ref<Label> txtName{this, "friendName"};
    QString m_id;
    bool m_isBinding = false;
};

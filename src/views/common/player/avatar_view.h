// The logged-in player's picture with the display name and a main balance that counts to each new amount.
#pragma once

#include "ui/labels/tween_label_view.h"
#include "views/common/player/user_avatar.h"

class AvatarView : public UserAvatar {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onCreated() override;
    void onActivated() override;

private:
    void UpdateInfo();
    void UpdateMoney(Money money, int moneyType);

    Ref<Label> name{this, "displayName"};
    TweenLabelView moneyView{this, "money"};
};

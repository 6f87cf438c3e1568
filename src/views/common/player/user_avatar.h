// The logged-in player's picture, wherever a screen places it.
#pragma once

#include "ui/pictures/avatar.h"

class UserAvatar : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onCreated() override;
    void onActivated() override { UpdateAvatar(); }

private:
    void UpdateAvatar();

    Ref<Avatar> avatar{this, "avatar"};
};

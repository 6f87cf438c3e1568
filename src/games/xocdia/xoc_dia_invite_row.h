// One player online whom an invitation to the table reaches.
#pragma once

#include "engine/widgets/label.h"
#include "network/usr.h"
#include "ui/pictures/avatar.h"

class XocDiaInviteRow : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const UserInvitable& player, int index);

private:
    Ref<Avatar> avatar{this, "avatar"};
    Ref<Label> name{this, "name"};
};

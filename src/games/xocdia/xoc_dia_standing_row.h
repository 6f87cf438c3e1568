// One player who watches the table without a seat.
#pragma once

#include "engine/widgets/label.h"
#include "network/xdg.h"
#include "ui/pictures/avatar.h"

class XocDiaStandingRow : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void show(const xdg::Player& player);

private:
    Ref<Avatar> avatar{this, "avatar"};
    Ref<Label> name{this, "name"};
    Ref<Label> money{this, "money"};
};

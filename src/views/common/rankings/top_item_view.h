// A row of the lobby's rankings: rank, avatar, name, VIP badge, and the balance or the level with its experience.
#pragma once

#include "engine/widgets/label.h"
#include "network/top.h"
#include "ui/pictures/avatar.h"
#include "views/common/vip_image_view.h"

class TopItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLevel MEMBER showsLevel NOTIFY showsLevelChanged)

public:
    void bind(const TopPlayerResponse& data, int index);

signals:
    void showsLevelChanged();

private:
    Ref<Avatar> avatar{this, "rankAvatar"};
    Ref<VipImageView> vipView{this, "rankVip"};
    Ref<> bg{this, "highlight"};
    Ref<> lightPlate{this, "lightPlate"};
    Ref<Label> stt{this, "rank"};
    Ref<Label> tvName{this, "player"};
    Ref<Label> money{this, "amount"};
    Ref<Label> exp{this, "experience"};
    bool showsLevel = false;
};

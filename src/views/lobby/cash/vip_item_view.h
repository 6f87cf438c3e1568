// One VIP reward level: its target, how far the player is, and the claim on the player's own level.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "network/tra.h"
#include "ui/widgets/ui_button.h"
#include "views/common/vip_image_view.h"

class VipItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const Vip& level, int index);
    // The progress in percent, with fractions; 0 without a target or without anything reached.
    static double progressOf(const Vip& level);

    Event<Vip> action;
    Event<> share;

protected:
    void onCreated() override;

private:
    Ref<Label> name{this, "vipName"};
    Ref<Label> description{this, "vipDescription"};
    Ref<Label> mucTieu{this, "vipTarget"};
    Ref<Label> gift{this, "vipReached"};
    Ref<ProgressBar> slider{this, "vipProgress"};
    Ref<VipImageView> vipImage{this, "vipBadge"};
    Ref<UIButton> btn{this, "vipClaim"};
    Ref<UIButton> btnShare{this, "vipShare"};
    Vip data;
};

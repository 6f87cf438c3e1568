// The gallery's page of labels, counters, timers and pictures.
#pragma once

#include "ui/labels/countdown.h"
#include "ui/labels/tween_label_view.h"
#include "ui/view_base.h"
#include "ui/views/sub_content_title_view.h"
#include "ui/widgets/card_view.h"
#include "views/common/vip_image_view.h"

class GalleryDisplays : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(Action callback) override;

private:
    TweenLabelView amount{this, "amount"};
    UITimer timer{this, "timer", {.digits = 2}};
    UIHoursTimer hoursTimer{this, "hoursTimer"};
    TimeCountDownAnimationController dial{this, "dial"};
    Ref<Label> underlined{this, "underlined"};
    Ref<SubContentTitleView> titleBar{this, "titleBar"};
    Refs<CardView> cards{this, "card"};
    Refs<VipImageView> badges{this, "vip"};
};

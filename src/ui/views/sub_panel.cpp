/*
 * Slides the members in from the left and out to the right, while a timer tween of its own, not
 * the slides' callback, updates the flag behind IsShow.
 */
#include "ui/views/sub_panel.h"

#include "ui/effect_configs.h"
#include "ui/motion/slide.h"

void SubPanel::Show(Action callback)
{
    setShowAfterSequence(true);
    slide::groupIn(animateObjs(), slide::Side::Left, std::move(callback));
}

void SubPanel::Hide(Action callback)
{
    setShowAfterSequence(false);
    slide::groupOut(animateObjs(), slide::Side::Right, std::move(callback));
}

void SubPanel::Hide()
{
    Hide([this] { setVisible(false); });
}

void SubPanel::setShowAfterSequence(bool isShow)
{
    // Otherwise an earlier request's timer could still overwrite the flag.
    m_sequence.kill();
    // With 4 members and an item delay of 0.1, the flag changes after 0.4.
    const double duration = double(animateObjs().size()) * EffectConfigs::TransformViewItemDelay;
    m_sequence = tween::progress(this, duration, [](double) {}).onComplete([this, isShow] { show = isShow; });
}

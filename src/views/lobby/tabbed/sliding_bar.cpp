#include "views/lobby/tabbed/sliding_bar.h"

#include "ui/effect_configs.h"

void SlidingBar::onCreated()
{
    setOffset(this, {0, m_hiddenY});
    ViewBase::onCreated();
}

void SlidingBar::Show(Action callback)
{
    setVisible(true);
    slideTo(0, std::move(callback));
}

void SlidingBar::Hide(Action callback)
{
    slideTo(m_hiddenY, [this, callback] {
        setVisible(false);
        runIfSet(callback);
    });
}

void SlidingBar::slideTo(double y, Action callback)
{
    m_slide.kill();
    m_slide = tween::offsetTo(this, {0, y}, EffectConfigs::TransformViewDuration)
                  .ease(Ease::Linear)
                  .onComplete(std::move(callback));
}

#include "ui/views/panel_view.h"

#include "ui/effect_configs.h"

void PanelView::onCreated()
{
    for (const Edge edge : {Left, Right}) {
        for (QQuickItem* button : buttonsAt(edge))
            setOffset(button, {offsetBeyond(edge, button), 0});
    }
    ViewBase::onCreated();
}

double PanelView::offsetBeyond(Edge edge, QQuickItem* button)
{
    const double place = positionIn(button, this).x() - offsetOf(button).x();
    return int(edge) * (button->width() + width()) / 2 - place;
}

// By offsets, not positions, so that the buttons find their places again after the window was resized.
void PanelView::moveButtons(bool inwards, Action callback)
{
    Tween last;
    for (const Edge edge : {Left, Right}) {
        double delay = 0;
        for (QQuickItem* button : buttonsAt(edge)) {
            tween::killAll(button);
            const QPointF end(inwards ? 0 : offsetBeyond(edge, button), 0);
            last = tween::offsetTo(button, end, EffectConfigs::TransformViewDuration).delay(delay).ease(Ease::Linear);
            delay += EffectConfigs::TransformViewItemDelay;
        }
    }
    if (last.isRunning())
        last.onComplete(std::move(callback));
    else
        runIfSet(callback);
}

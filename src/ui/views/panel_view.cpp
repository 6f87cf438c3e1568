#include "ui/views/panel_view.h"

#include "ui/effect_configs.h"
#include "ui/motion/slide.h"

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
    const QList<QQuickItem*> right = buttonsAt(Right);
    for (const Edge edge : {Left, Right}) {
        const QList<QQuickItem*> buttons = buttonsAt(edge);
        const auto start = [&](qsizetype i, double delay) {
            tween::killAll(buttons[i]);
            const QPointF end(inwards ? 0 : offsetBeyond(edge, buttons[i]), 0);
            return tween::offsetTo(buttons[i], end, EffectConfigs::TransformViewDuration)
                .delay(delay)
                .ease(Ease::Linear);
        };
        // The last right button calls back, or the last left one when there is none on the right.
        const bool callsBack = edge == Right || right.isEmpty();
        slide::stagger(buttons.size(), start, callsBack ? std::exchange(callback, {}) : Action());
    }
}

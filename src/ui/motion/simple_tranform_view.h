// A view that comes in from the left whenever it becomes active and leaves to the right, by its own width.
#pragma once

#include "ui/effect_configs.h"
#include "ui/view_base.h"

class SimpleTranformView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(Action callback) override
    {
        setVisible(true);
        setOffset(this, {-width(), 0});
        moveBy(0, std::move(callback));
    }

    // The view is inactive by the time of the callback.
    void Hide(Action callback) override
    {
        moveBy(width(), [this, callback] {
            setVisible(false);
            runIfSet(callback);
        });
    }

private:
    void moveBy(double x, Action callback)
    {
        m_move.kill();
        m_move = tween::offsetTo(this, {x, 0}, EffectConfigs::TransformViewDuration);
        m_move.ease(Ease::Linear).onComplete(std::move(callback));
    }

    Tween m_move;
};

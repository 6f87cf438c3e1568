/*
 * Resets the strip to its hidden offset and runs one coroutine that slides it in, waits, slides it
 * back and hides it.
 */
#include "ui/dialogs/popup_notification.h"

#include "ui/effect_configs.h"

void PopupNotification::ShowNotification(const QString& content, bool isForceTween, double lifeTime)
{
    if (m_showing.isRunning() && !isForceTween)
        return;
    // A forced call can come in the middle of a slide, so both the coroutine and its tween must
    // end before the offset is reset.
    m_showing.stop();
    tween::killAll(this);
    lbContent->setText(content);
    setOffset(this, QPointF(0, NormalTop));
    setVisible(true);
    m_showing = start(slideInAndOut(lifeTime > 0 ? lifeTime : EffectConfigs::NotificationLifeTime));
}

Routine PopupNotification::slideInAndOut(double lifeTime)
{
    co_await tween::offsetTo(this, QPointF(0, ShowingTop), EffectConfigs::NotificationTweenTime).ease(Ease::Linear);
    // The stay is this tween's delay: a life of 2 s with slides of 0.2 s takes 2.4 s in all.
    co_await tween::offsetTo(this, QPointF(0, NormalTop), EffectConfigs::NotificationTweenTime).delay(lifeTime);
    setVisible(false);
}

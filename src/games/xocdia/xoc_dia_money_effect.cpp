/*
 * Plays one pooled label through a run of two seconds: show resets it and starts rise, which gives
 * it back to the pool at the end.
 */
#include "games/xocdia/xoc_dia_money_effect.h"

#include "core/string_class.h"

void XocDiaMoneyEffect::show(Money amount, Pool<XocDiaMoneyEffect>& pool)
{
    m_isWin = amount >= 0;
    emit changed();
    txtAmount->setText((amount >= 0 ? "+" : "") + StringClass::FormatFormMoney(amount));
    setOffset(this, {0, -10});
    setScale(1);
    txtAmount->setOpacity(0);
    start(rise(&pool));
}

Routine XocDiaMoneyEffect::rise(Pool<XocDiaMoneyEffect>* pool)
{
    co_await tween::fadeTo(txtAmount, 1, 0.5);
    co_await seconds(0.5);
    // Not awaited, so the movement runs beside the delayed fade and both end after one second.
    tween::offsetTo(this, {0, 40}, 1);
    co_await tween::fadeTo(txtAmount, 0, 0.5).delay(0.5);
    pool->despawn(this);
}

/*
 * Runs the popup's bar down in steps of 0.05 seconds measured against the clock, so that delays
 * between the steps do not add up.
 */
#include "games/xocdia/xoc_dia_shake_view.h"

#include "engine/clock.h"

void XocDiaShakeView::AwakeView()
{
    btnShake->onClick.add(this, [this] {
        runIfSet(clickCallback);
        HideDialog();
    });
}

void XocDiaShakeView::StartTimer(qint64 milliseconds, Action onShake)
{
    clickCallback = std::move(onShake);
    ShowDialog();
    sliderTimeToShake->setValue(1);
    // A countdown left from an earlier start would hide the popup before the new time is over.
    m_countdown.stop();
    m_countdown = start(countDown(std::max<double>(double(milliseconds) / 1000, 0)));
}

Routine XocDiaShakeView::countDown(double total)
{
    const double startedAt = Clock::Instance().time();
    for (double left = total; left > 0; left = startedAt + total - Clock::Instance().time()) {
        sliderTimeToShake->setValue(left / total);
        co_await seconds(0.05);
    }
    HideDialog();
}

/*
 * A slide is a tween of one number, the item's presence, which sets offset and opacity together.
 * in() and out() differ only in the direction of that number. The group calls pass one of the two
 * through stagger(), which spaces the starts by index and hangs the callback on the last motion.
 */
#include "ui/motion/slide.h"

#include "engine/geometry.h"
#include "ui/effect_configs.h"

#include <QQuickItem>

namespace slide {
namespace {

QPointF outside(const QQuickItem* item, Side side)
{
    if (side == Side::Left || side == Side::Right)
        return {side == Side::Left ? -item->width() : item->width(), 0};
    return {0, side == Side::Top ? item->height() : -item->height()};
}

// An item's presence is 1 in its place and 0 outside.
Tween changePresence(QQuickItem* item, Side side, double from, double to, double delay)
{
    const auto apply = [item, side](double presence) {
        // With a width of 200 and Side::Left, a presence of 0.25 gives an offset of -200 * 0.75 =
        // -150 and an opacity of 0.25.
        setOffset(item, outside(item, side) * (1 - presence));
        item->setOpacity(presence);
    };
    // Older tweens go first, or they would keep writing over the new position. The start is
    // applied by hand because the tween may first wait out its delay, and the item would stay
    // where it was until then.
    tween::killAll(item);
    apply(from);
    return tween::value(item, from, to, EffectConfigs::TransformViewDuration, apply).delay(delay);
}

void slideGroup(decltype(in) motion, const QList<QQuickItem*>& items, Side side, Action callback)
{
    stagger(
        items.size(), [&](qsizetype i, double delay) { return motion(items[i], side, delay); }, std::move(callback));
}

} // namespace

void stagger(qsizetype count, const std::function<Tween(qsizetype index, double delay)>& start, Action callback)
{
    // The callback hangs on the motion with the highest index, not on whichever ends last. The two
    // are the same only while start() gives motions of like length that respect the delay.
    Tween last;
    for (qsizetype i = 0; i < count; ++i)
        last = start(i, double(i) * EffectConfigs::TransformViewItemDelay);
    if (count == 0)
        runIfSet(callback);
    else
        last.onComplete(std::move(callback));
}

Tween in(QQuickItem* item, Side from, double delay)
{
    return changePresence(item, from, 0, 1, delay);
}

Tween out(QQuickItem* item, Side to, double delay)
{
    return changePresence(item, to, 1, 0, delay);
}

void groupIn(const QList<QQuickItem*>& items, Side from, Action callback)
{
    slideGroup(in, items, from, std::move(callback));
}

void groupOut(const QList<QQuickItem*>& items, Side to, Action callback)
{
    slideGroup(out, items, to, std::move(callback));
}

} // namespace slide

#include "engine/tween.h"

#include "engine/catmull_rom.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/node.h"

#include <QHash>
#include <QQuickItem>
#include <QVarLengthArray>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The time scales and pauses of the targets that have one; a target leaves when it is destroyed.
struct TargetTime {
    double scale = 1;
    bool paused = false;
};

QHash<const QObject*, TargetTime>& targetTimes()
{
    static QHash<const QObject*, TargetTime> times;
    return times;
}

TargetTime& targetTime(QObject* target)
{
    QHash<const QObject*, TargetTime>& times = targetTimes();
    if (!times.contains(target))
        QObject::connect(target, &QObject::destroyed, [target] { targetTimes().remove(target); });
    return times[target];
}

double rateOf(const TargetTime& time)
{
    return time.paused ? 0 : time.scale;
}

double rateOf(const QObject* target)
{
    const QHash<const QObject*, TargetTime>& times = targetTimes();
    if (times.isEmpty())
        return 1;
    const auto found = times.constFind(target);
    return found == times.cend() ? 1 : rateOf(*found);
}

// One curve of each type, which every tween of that ease reads: a curve of its own would be memory of its own, to be
// brought back at every frame.
const QEasingCurve& easingCurve(Ease type)
{
    static const std::vector<QEasingCurve> curves = [] {
        std::vector<QEasingCurve> all;
        for (int type = 0; type < QEasingCurve::Custom; ++type)
            all.emplace_back(Ease(type));
        return all;
    }();
    // A custom curve needs a function of its own, which a tween is never given.
    return curves[std::size_t(type) < curves.size() ? std::size_t(type) : std::size_t(QEasingCurve::OutQuad)];
}

// How many tweens, running or not yet let go, each target has had made for it. It is made once and never goes, so
// that the tweens that outlast it at the end of the process may still count themselves out.
QHash<const QObject*, int>& tweenCounts()
{
    static auto* counts = new QHash<const QObject*, int>;
    return *counts;
}

} // namespace

// What a step reads comes first, and the callable that applies the progress follows it in the same allocation, the
// callbacks after that: a step reads one stretch of memory, which brings back few lines of it at every frame.
struct Tween::State : Clock::Task {
    ~State() override
    {
        if (counted) {
            auto found = tweenCounts().find(counted);
            if (--*found == 0)
                tweenCounts().erase(found);
        }
    }

    // Counts it for the target, so that a target or a tree without tweens is passed over without a search.
    void countFor(const QObject* object)
    {
        counted = object;
        if (counted)
            ++tweenCounts()[counted];
    }

    QPointer<QObject> target;
    const QObject* counted = nullptr;
    const QQuickItem* item = nullptr; // the target, if it is one
    Clock::Ticks lastTick = 0;
    double elapsedTicks = 0; // of the target's own time
    Clock::Ticks delay = 0;
    Clock::Ticks duration = 0;
    // The target's time scale, or 0 while it is paused: set when the tween is made, and by every change to the
    // target's time while it runs.
    double rate = 1;
    const QEasingCurve* curve = &easingCurve(Ease::OutQuad);
    int loops = 1;
    bool backAndForth = false;
    bool isOver = false;
    // A node's destruction ends the tween before its deletion does. Whether the target is one is asked once, rather
    // than of its class at every step.
    bool isNode = false;
    bool hasUpdate = false;

    struct Callbacks {
        Action onUpdate;
        Action onComplete;
    };

    virtual void apply(double progress) = 0;
    virtual Callbacks& callbacks() = 0;

    bool isTargetAlive() const { return target && !(isNode && static_cast<const Node*>(target.data())->isDestroyed()); }

    // The rest of the state and the target, and then Qt's part of an item, which most tweens write. The target is
    // only asked for by its address until it is known to be there.
    void readAhead() const override
    {
        const auto* self = reinterpret_cast<const char*>(this);
        __builtin_prefetch(self + 64);
        __builtin_prefetch(self + 128);
        if (counted) {
            __builtin_prefetch(counted);
            __builtin_prefetch(reinterpret_cast<const char*>(counted) + 64);
        }
    }
    void readFurtherAhead() const override
    {
        if (!item || !target)
            return;
        const char* d = reinterpret_cast<const char*>(QQuickItemPrivate::get(item));
        for (std::size_t at = 0; at < sizeof(QQuickItemPrivate); at += 64)
            __builtin_prefetch(d + at);
    }

    bool isRunning() const { return !isOver && isTargetAlive(); }

    void show(qint64 loop, double fraction)
    {
        if (backAndForth && loop % 2 == 1)
            fraction = 1 - fraction;
        apply(fraction >= 1 ? 1 : curve->valueForProgress(fraction));
        if (hasUpdate && isTargetAlive())
            callbacks().onUpdate();
    }

    void finish()
    {
        isOver = true;
        if (loops == endless)
            return;
        show(loops - 1, 1);
        if (isTargetAlive())
            runIfSet(std::move(callbacks().onComplete));
    }

    bool step() override
    {
        if (!isRunning())
            return false;
        const Clock::Ticks now = Clock::Instance().ticks();
        // At the usual rate the count stays whole, so that a tween ends on the very frame it always did.
        elapsedTicks += rate == 1 ? double(now - lastTick) : double(now - lastTick) * rate;
        lastTick = now;
        const Clock::Ticks elapsed = Clock::Ticks(std::floor(elapsedTicks)) - delay;
        if (elapsed < 0)
            return true;
        if (duration == 0 || (loops != endless && elapsed / duration >= loops))
            finish();
        else
            show(elapsed / duration, double(elapsed % duration) / double(duration));
        return !isOver;
    }
};

namespace {

template <class Apply>
struct Applying final : Tween::State {
    explicit Applying(Apply&& apply) : m_apply(std::move(apply)) {}
    void apply(double progress) override { m_apply(progress); }
    Callbacks& callbacks() override { return m_callbacks; }
    Apply m_apply;
    Callbacks m_callbacks;
};

// The state and its callable are made in one allocation.
template <class Apply>
Tween makeTween(QObject* target, double duration, Apply apply)
{
    const auto state = std::make_shared<Applying<Apply>>(std::move(apply));
    state->target = target;
    state->isNode = qobject_cast<const Node*>(target) != nullptr;
    state->item = qobject_cast<const QQuickItem*>(target);
    state->countFor(target);
    state->lastTick = Clock::Instance().ticks();
    state->rate = rateOf(target);
    state->duration = Clock::toTicks(duration);
    Clock::Instance().addTween(state);
    return Tween(state);
}

// A change to the target's time reaches its running tweens; a target without any is known from the counts.
void retime(const QObject* target, const TargetTime& time)
{
    if (!tweenCounts().contains(target))
        return;
    const double rate = rateOf(time);
    for (const auto& task : Clock::Instance().tweens()) {
        // A step in progress leaves empty places behind it until the frame's tweens are all stepped.
        auto* state = static_cast<Tween::State*>(task.get());
        if (state && state->counted == target)
            state->rate = rate;
    }
}

} // namespace

Tween Tween::ease(Ease curve) const
{
    if (const auto state = m_state.lock())
        state->curve = &easingCurve(curve);
    return *this;
}

Tween Tween::delay(double seconds) const
{
    if (const auto state = m_state.lock())
        state->delay = Clock::toTicks(seconds);
    return *this;
}

Tween Tween::loops(int count, bool backAndForth) const
{
    if (const auto state = m_state.lock()) {
        state->loops = count;
        state->backAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::onUpdate(Action action) const
{
    if (const auto state = m_state.lock()) {
        state->callbacks().onUpdate = std::move(action);
        state->hasUpdate = bool(state->callbacks().onUpdate);
    }
    return *this;
}

Tween Tween::onComplete(Action action) const
{
    if (const auto state = m_state.lock())
        state->callbacks().onComplete = std::move(action);
    return *this;
}

bool Tween::isRunning() const
{
    return !m_state.expired() && m_raw->isRunning();
}

void Tween::kill() const
{
    if (const auto state = m_state.lock())
        state->isOver = true;
}

void Tween::complete() const
{
    if (const auto state = m_state.lock(); state && state->isRunning())
        state->finish();
}

Wait Tween::operator co_await() const
{
    return until([tween = *this] { return !tween.isRunning(); });
}

namespace tween {
namespace {

// The getter and the setter are part of the type, so that the state holds only the item and the values.
template <auto get, auto set, class Value>
Tween towards(QQuickItem* item, Value to, double duration)
{
    return makeTween(item, duration, [item, to, from = std::optional<Value>()](double fraction) mutable {
        if (!from)
            from = std::invoke(get, item);
        std::invoke(set, item, fraction == 1 ? to : *from + (to - *from) * fraction);
    });
}

double xOf(QQuickItem* item)
{
    return localPosition(item).x();
}

void setX(QQuickItem* item, double x)
{
    setLocalPosition(item, {x, localPosition(item).y()});
}

double yOf(QQuickItem* item)
{
    return localPosition(item).y();
}

void setY(QQuickItem* item, double y)
{
    setLocalPosition(item, {localPosition(item).x(), y});
}

std::vector<Tween> runningTweens(const std::function<bool(const QObject*)>& isTarget)
{
    std::vector<Tween> found;
    for (const auto& task : Clock::Instance().tweens()) {
        const auto* state = static_cast<const Tween::State*>(task.get());
        if (state && !state->isOver && state->target && isTarget(state->target))
            found.emplace_back(std::static_pointer_cast<Tween::State>(task));
    }
    return found;
}

std::vector<Tween> tweensOf(const QObject* target)
{
    // Most targets asked about have no tween, and a search would look through every running one.
    if (!tweenCounts().contains(target))
        return {};
    return runningTweens([target](const QObject* other) { return other == target; });
}

} // namespace

Tween progress(QObject* target, double duration, std::function<void(double)> apply)
{
    return makeTween(target, duration, std::move(apply));
}

Tween value(QObject* target, double from, double to, double duration, std::function<void(double)> apply)
{
    return makeTween(target, duration, [=](double fraction) { apply(std::lerp(from, to, fraction)); });
}

Tween integer(QObject* target, qint64 from, qint64 to, double duration, std::function<void(qint64)> apply)
{
    return makeTween(target, duration, [=, last = std::optional<qint64>()](double fraction) mutable {
        // A long double holds every 64-bit integer exactly.
        const auto value =
            qint64(std::lerp((long double)from, (long double)to, std::clamp<long double>(fraction, 0, 1)));
        if (std::exchange(last, value) != value)
            apply(value);
    });
}

Tween moveTo(QQuickItem* item, QPointF position, double duration)
{
    return towards<localPosition, setLocalPosition>(item, position, duration);
}

Tween moveXTo(QQuickItem* item, double x, double duration)
{
    return towards<xOf, setX>(item, x, duration);
}

Tween moveYTo(QQuickItem* item, double y, double duration)
{
    return towards<yOf, setY>(item, y, duration);
}

Tween offsetTo(QQuickItem* item, QPointF offset, double duration)
{
    return towards<offsetOf, setOffset>(item, offset, duration);
}

Tween scaleTo(QQuickItem* item, double scale, double duration)
{
    return towards<&QQuickItem::scale, &QQuickItem::setScale>(item, scale, duration);
}

Tween fadeTo(QQuickItem* item, double opacity, double duration)
{
    return towards<&QQuickItem::opacity, &QQuickItem::setOpacity>(item, opacity, duration);
}

Tween widthTo(QQuickItem* item, double width, double duration)
{
    return towards<&QQuickItem::width, &QQuickItem::setWidth>(item, width, duration);
}

Tween rotateTo(QQuickItem* item, double degrees, double duration)
{
    return towards<angleOf, setAngle>(item, degrees, duration);
}

Tween path(QQuickItem* item, QList<QPointF> waypoints, double duration, PathOptions options)
{
    const int resolution = options.resolution;
    return path(item, std::make_shared<const CatmullRom>(std::move(waypoints), resolution), duration,
                std::move(options));
}

Tween path(QQuickItem* item, std::shared_ptr<const CatmullRom> curve, double duration, PathOptions options)
{
    if (!curve->points().isEmpty())
        setLocalPosition(item, curve->points().first());
    return makeTween(item, duration,
                     [item, curve = std::move(curve), options = std::move(options)](double fraction) {
                         setLocalPosition(item, curve->at(fraction));
                         if (!options.facing)
                             return;
                         const double degrees = curve->headingAt(fraction) + options.angleOffset;
                         if (options.turn)
                             options.turn(degrees);
                         else
                             setAngle(item, degrees);
                     })
        .ease(Ease::Linear);
}

void setTimeScale(QObject* target, double scale)
{
    if (!target)
        return;
    TargetTime& time = targetTime(target);
    time.scale = std::max(0.0, scale);
    retime(target, time);
}

double timeScale(const QObject* target)
{
    return targetTimes().value(target).scale;
}

void setPaused(QObject* target, bool paused)
{
    if (!target)
        return;
    TargetTime& time = targetTime(target);
    time.paused = paused;
    retime(target, time);
}

bool isPaused(const QObject* target)
{
    return targetTimes().value(target).paused;
}

bool isTweening(const QObject* target)
{
    return !tweensOf(target).empty();
}

void killAll(const QObject* target)
{
    for (const Tween& tween : tweensOf(target))
        tween.kill();
}

void completeAll(const QObject* target)
{
    for (const Tween& tween : tweensOf(target))
        tween.complete();
}

void killTree(const QQuickItem* root)
{
    // Most trees have no tween: that is known from the counts as the tree is walked, before anything is gathered.
    const QHash<const QObject*, int>& counts = tweenCounts();
    if (counts.isEmpty())
        return;
    const auto hasAny = [&counts](const auto& self, const QQuickItem* item) -> bool {
        if (counts.contains(item))
            return true;
        // Read through a const list, which a loop over the item's own would copy.
        const QList<QQuickItem*> children = item->childItems();
        return std::ranges::any_of(children, [&self](const QQuickItem* child) { return self(self, child); });
    };
    if (!hasAny(hasAny, root))
        return;
    // The tree's items, gathered once: each running tween's target is then only compared with them, rather than cast
    // and walked up to the window's root.
    QVarLengthArray<const QObject*, 16> tree;
    const auto gather = [&tree](const auto& self, const QQuickItem* item) -> void {
        tree.append(item);
        const QList<QQuickItem*> children = item->childItems();
        for (const QQuickItem* child : children)
            self(self, child);
    };
    gather(gather, root);
    const auto isInside = [&tree](const QObject* target) { return std::ranges::find(tree, target) != tree.end(); };
    for (const Tween& tween : runningTweens(isInside))
        tween.kill();
}

} // namespace tween

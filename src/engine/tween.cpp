#include "engine/tween.h"

#include "engine/catmull_rom.h"
#include "engine/clock.h"
#include "engine/geometry.h"

#include <QHash>
#include <QQuickItem>
#include <QVarLengthArray>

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

double rateOf(const QObject* target)
{
    const QHash<const QObject*, TargetTime>& times = targetTimes();
    if (times.isEmpty())
        return 1;
    const auto found = times.constFind(target);
    return found == times.cend() ? 1 : found->paused ? 0 : found->scale;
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

struct Tween::State final : Clock::Task {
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
    Clock::Ticks start = 0;
    Clock::Ticks lastTick = 0;
    double elapsedTicks = 0; // of the target's own time
    Clock::Ticks delay = 0;
    Clock::Ticks duration = 0;
    int loops = 1;
    bool backAndForth = false;
    bool isOver = false;
    const QEasingCurve* curve = &easingCurve(Ease::OutQuad);
    std::function<void(double)> apply;
    Action onUpdate;
    Action onComplete;

    bool isRunning() const { return !isOver && isAlive(target); }

    void show(qint64 loop, double fraction)
    {
        if (backAndForth && loop % 2 == 1)
            fraction = 1 - fraction;
        apply(fraction >= 1 ? 1 : curve->valueForProgress(fraction));
        if (onUpdate && isAlive(target))
            onUpdate();
    }

    void finish()
    {
        isOver = true;
        if (loops == endless)
            return;
        show(loops - 1, 1);
        if (isAlive(target))
            runIfSet(std::move(onComplete));
    }

    bool step() override
    {
        if (!isRunning())
            return false;
        const Clock::Ticks now = Clock::Instance().ticks();
        const double rate = rateOf(target);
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
    if (const auto state = m_state.lock())
        state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::onComplete(Action action) const
{
    if (const auto state = m_state.lock())
        state->onComplete = std::move(action);
    return *this;
}

bool Tween::isRunning() const
{
    const auto state = m_state.lock();
    return state && state->isRunning();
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

template <class Value, class Get, class Set>
Tween towards(QQuickItem* item, Value to, double duration, Get get, Set set)
{
    return progress(item, duration, [=, from = std::optional<Value>()](double fraction) mutable {
        if (!from)
            from = std::invoke(get, item);
        std::invoke(set, item, fraction == 1 ? to : *from + (to - *from) * fraction);
    });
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
    const auto state = std::make_shared<Tween::State>();
    state->target = target;
    state->countFor(target);
    state->start = Clock::Instance().ticks();
    state->lastTick = state->start;
    state->duration = Clock::toTicks(duration);
    state->apply = std::move(apply);
    Clock::Instance().addTween(state);
    return Tween(state);
}

Tween value(QObject* target, double from, double to, double duration, std::function<void(double)> apply)
{
    return progress(target, duration, [=](double fraction) { apply(std::lerp(from, to, fraction)); });
}

Tween integer(QObject* target, qint64 from, qint64 to, double duration, std::function<void(qint64)> apply)
{
    return progress(target, duration, [=, last = std::optional<qint64>()](double fraction) mutable {
        // A long double holds every 64-bit integer exactly.
        const auto value =
            qint64(std::lerp((long double)from, (long double)to, std::clamp<long double>(fraction, 0, 1)));
        if (std::exchange(last, value) != value)
            apply(value);
    });
}

Tween moveTo(QQuickItem* item, QPointF position, double duration)
{
    return towards(item, position, duration, localPosition, setLocalPosition);
}

Tween moveXTo(QQuickItem* item, double x, double duration)
{
    const auto get = [](QQuickItem* it) { return localPosition(it).x(); };
    const auto set = [](QQuickItem* it, double now) { setLocalPosition(it, {now, localPosition(it).y()}); };
    return towards(item, x, duration, get, set);
}

Tween moveYTo(QQuickItem* item, double y, double duration)
{
    const auto get = [](QQuickItem* it) { return localPosition(it).y(); };
    const auto set = [](QQuickItem* it, double now) { setLocalPosition(it, {localPosition(it).x(), now}); };
    return towards(item, y, duration, get, set);
}

Tween offsetTo(QQuickItem* item, QPointF offset, double duration)
{
    return towards(item, offset, duration, offsetOf, setOffset);
}

Tween scaleTo(QQuickItem* item, double scale, double duration)
{
    return towards(item, scale, duration, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween fadeTo(QQuickItem* item, double opacity, double duration)
{
    return towards(item, opacity, duration, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween widthTo(QQuickItem* item, double width, double duration)
{
    return towards(item, width, duration, &QQuickItem::width, &QQuickItem::setWidth);
}

Tween rotateTo(QQuickItem* item, double degrees, double duration)
{
    return towards(item, degrees, duration, angleOf, setAngle);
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
    return progress(item, duration,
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
    if (target)
        targetTime(target).scale = std::max(0.0, scale);
}

double timeScale(const QObject* target)
{
    return targetTimes().value(target).scale;
}

void setPaused(QObject* target, bool paused)
{
    if (target)
        targetTime(target).paused = paused;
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

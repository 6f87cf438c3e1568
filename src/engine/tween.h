// Tweens: values that move over time on the clock. A tween belongs to its target and dies with it.
//
//     tween::scaleTo(panel, 1, 0.3).ease(Ease::OutBack).onComplete([this] { ... });
//     co_await tween::fadeTo(banner, 0, 0.2).delay(1);
//
// A tween reads its start value when its delay is over, and runs on while its target is hidden. Each target has a
// time scale of its own, so that its tweens can be slowed, paused and let go again together:
//
//     tween::path(fish, waypoints, 12).orient();   // through the points at an even speed, facing where it goes
//     tween::setTimeScale(fish, 0.5);               // half speed, this tween and those that come later
#pragma once

#include "engine/clock.h"
#include "engine/routine.h"

#include <QEasingCurve>
#include <QList>
#include <QPointF>

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

class CatmullRom;
class QQuickItem;

using Ease = QEasingCurve::Type;

// Refers to a running tween. Dropping it leaves the tween running.
class Tween {
public:
    struct State;
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<State>& state) : m_state(state), m_raw(state.get()) {}

    Tween ease(Ease curve) const; // OutQuad unless set
    Tween delay(double seconds) const;
    Tween loops(int count, bool backAndForth = false) const;
    Tween onUpdate(Action action) const;
    Tween onComplete(Action action) const;

    bool isRunning() const;
    // Stops where it is; the completion callback does not run.
    void kill() const;
    // Jumps to the end and runs the completion callback. An endless tween just stops.
    void complete() const;

    // Waits until the tween completes or is killed.
    Wait operator co_await() const;

private:
    std::weak_ptr<State> m_state;
    // The state while it lasts, which tells whether the tween runs without taking a share of it: that is asked of
    // many tweens at every step.
    State* m_raw = nullptr;
};

namespace tween {

// Calls apply with the eased progress, 0 to 1.
Tween progress(QObject* target, double duration, std::function<void(double)> apply);

// For one linear progress tween that carries several parts, each with a length and an ease of its own, where a tween
// each would be more to step. The ticks of a tween `length` ticks long at the fraction, whole as the tween counts
// them, so that each part ends on the frame that a tween of its own would have ended on.
inline Clock::Ticks ticksAt(double fraction, Clock::Ticks length)
{
    return Clock::Ticks(std::llround(fraction * double(length)));
}
// A part's eased fraction `elapsed` ticks into its `length`, and 1 once it is over.
inline double partEased(const QEasingCurve& curve, Clock::Ticks elapsed, Clock::Ticks length)
{
    return elapsed >= length ? 1 : curve.valueForProgress(double(elapsed) / double(length));
}
// From where a part starts to where it goes, as far as its eased fraction says, and on the very end at the end.
template <class Value>
Value between(Value from, std::type_identity_t<Value> to, double eased)
{
    return eased == 1 ? to : from + (to - from) * eased;
}
Tween value(QObject* target, double from, double to, double duration, std::function<void(double)> apply);
// Ends exactly on `to`, however large. Each whole value is applied once: a count of fewer units than frames holds a
// value for several frames, and what shows it need not be told again.
Tween integer(QObject* target, qint64 from, qint64 to, double duration, std::function<void(qint64)> apply);

// To a local position (see geometry.h).
Tween moveTo(QQuickItem* item, QPointF position, double duration);
Tween moveXTo(QQuickItem* item, double x, double duration);
Tween moveYTo(QQuickItem* item, double y, double duration);
// To a distance from the item's place in the layout.
Tween offsetTo(QQuickItem* item, QPointF offset, double duration);
Tween scaleTo(QQuickItem* item, double scale, double duration);
Tween fadeTo(QQuickItem* item, double opacity, double duration);
Tween widthTo(QQuickItem* item, double width, double duration);
// Counter-clockwise, and as many turns as the difference says.
Tween rotateTo(QQuickItem* item, double degrees, double duration);

// Through every local position in turn, on a Catmull-Rom curve, at an even speed: its ease is linear unless set. Each
// span is measured in `resolution` pieces. With `facing`, the item turns so that its x axis points along the curve,
// plus `angleOffset` degrees; or, with `turn`, that angle is handed to it, for an item that turns itself.
struct PathOptions {
    bool facing = true;
    double angleOffset = 0;
    int resolution = 16;
    std::function<void(double degrees)> turn;
};
Tween path(QQuickItem* item, QList<QPointF> waypoints, double duration, PathOptions options = {});
// The same along a curve made beforehand, for a path that many items take: the options' resolution is the curve's.
Tween path(QQuickItem* item, std::shared_ptr<const CatmullRom> curve, double duration, PathOptions options = {});

// 1 is real time, 0 stands still. It holds for the target's running tweens and for those that come later, until the
// target goes.
void setTimeScale(QObject* target, double scale);
double timeScale(const QObject* target);
// Holds every tween of the target where it is, and lets them go on; apart from the time scale.
void setPaused(QObject* target, bool paused);
bool isPaused(const QObject* target);

bool isTweening(const QObject* target);
void killAll(const QObject* target);
void completeAll(const QObject* target);
// Kills the tweens of the item and of everything inside it.
void killTree(const QQuickItem* root);

} // namespace tween

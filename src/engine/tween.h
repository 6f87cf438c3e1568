// Tweens: values that move over time on the clock. A tween belongs to its target and dies with it.
//
//     tween::scaleTo(panel, 1, 0.3).ease(Ease::OutBack).onComplete([this] { ... });
//     co_await tween::fadeTo(banner, 0, 0.2).delay(1);
//
// A tween reads its start value when its delay is over, and runs on while its target is hidden.
#pragma once

#include "engine/routine.h"

#include <QEasingCurve>
#include <QPointF>

class QQuickItem;

using Ease = QEasingCurve::Type;

// Refers to a running tween. Dropping it leaves the tween running.
class Tween {
public:
    struct State;
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : m_state(std::move(state)) {}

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
};

namespace tween {

// Calls apply with the eased progress, 0 to 1.
Tween progress(QObject* target, double duration, std::function<void(double)> apply);
Tween value(QObject* target, double from, double to, double duration, std::function<void(double)> apply);
// Ends exactly on `to`, however large.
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

bool isTweening(const QObject* target);
void killAll(const QObject* target);
void completeAll(const QObject* target);
// Kills the tweens of the item and of everything inside it.
void killTree(const QQuickItem* root);

} // namespace tween

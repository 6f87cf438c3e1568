#include "ui/lists/virtual_list.h"

#include "engine/clock.h"

#include <cmath>

namespace {

constexpr double TRIGGER = 10; // the travel that turns a press into a drag
constexpr double CLAMP = 60;   // the depth of the elastic zone beyond either end
constexpr double defaultSpeed = 1500;
constexpr double flingLossPerFrame = 10;
constexpr double flingStopRatio = 0.5;
constexpr double leastMotion = 0.01;

} // namespace

VirtualList::VirtualList()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void VirtualList::onCreated()
{
    enableFrames();
    connect(container, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    RowList::onCreated();
}

void VirtualList::onEmptied()
{
    stopMotions();
    m_firstOffset = 0;
}

// The pointer

bool VirtualList::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    follow(static_cast<QMouseEvent*>(event));
    if (drag)
        grabMouse(); // takes the press away from the row, which then reports no click
    return drag;
}

void VirtualList::follow(const QMouseEvent* event)
{
    const double y = mapFromScene(event->scenePosition()).y();
    if (event->type() == QEvent::MouseMove)
        OnDrag(y);
    else if (event->type() == QEvent::MouseButtonRelease)
        OnPointerUp();
    else
        OnPointerDown(y);
}

void VirtualList::mouseUngrabEvent()
{
    if (drag)
        OnPointerUp();
}

void VirtualList::wheelEvent(QWheelEvent* event)
{
    stopMotions();
    moveChilds(event->angleDelta().y());
    moveChilds(-overshoot());
}

void VirtualList::OnPointerDown(double y)
{
    initY = lastY = y;
    drag = false;
    stopMotions();
    vTracker.reset(Clock::Instance().time());
}

void VirtualList::OnDrag(double y)
{
    if (!std::isfinite(y))
        return; // no motion, and the next event moves from the last good place
    const double travel = y - std::exchange(lastY, y);
    if (!drag) {
        drag = std::abs(y - initY) > TRIGGER;
        return;
    }
    const double move = travel * elasticRatio(travel);
    moveChilds(move);
    vTracker.add(move, Clock::Instance().time());
}

void VirtualList::OnPointerUp()
{
    drag = false;
    if (m_position != 0 && !hasLastRow())
        m_flingSpeed = vTracker.compute();
    else
        finishScroll();
}

// The rows

double VirtualList::offsetOfRow(qsizetype row) const
{
    double offset = m_firstOffset;
    for (qsizetype i = 0; i < row; ++i)
        offset += pitchOf(m_rows[i]);
    return offset;
}

// How far the rows are pulled beyond the start (positive) or the end (negative). A short list rests at its start.
double VirtualList::overshoot() const
{
    if (m_position == 0 && m_firstOffset > 0)
        return m_firstOffset;
    if (!hasLastRow() || endGap() <= 0)
        return 0;
    return m_position == 0 ? std::max(-endGap(), m_firstOffset) : -endGap();
}

double VirtualList::elasticRatio(double move) const
{
    const double beyond = overshoot();
    return beyond * move > 0 ? std::max(0.0, 1 - std::abs(beyond) / CLAMP) : 1;
}

QQuickItem* VirtualList::addChild(int item)
{
    QQuickItem* row = spawnRow(item, item);
    // A row may find its height only when Qt next lays it out.
    connect(row, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    OnShowItem(row, 0);
    return row;
}

void VirtualList::moveChilds(double move)
{
    if (!isAlive(container) || isDestroyed())
        return;
    // A motion that is no number, or none that can be drawn, leaves the rows where they are but still lays them out.
    if (!std::isfinite(move))
        move = 0;
    const double viewport = container->height();
    m_firstOffset += qBound(-viewport, move, viewport);

    while (m_firstOffset > 0 && m_position > 0) {
        m_rows.prepend(addChild(--m_position));
        m_firstOffset -= pitchOf(m_rows.first());
    }
    while (!hasLastRow() && offsetOfRow(m_rows.size()) < viewport)
        m_rows.append(addChild(m_position + int(m_rows.size())));

    while (m_rows.size() > 1 && offsetOfRow(1) < leastMotion) {
        m_firstOffset = offsetOfRow(1);
        despawnRow(m_rows.takeFirst());
        ++m_position;
    }
    while (m_rows.size() > 1 && offsetOfRow(m_rows.size() - 1) >= viewport)
        despawnRow(m_rows.takeLast());

    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setPosition({0, offsetOfRow(i)});
}

// The motions

void VirtualList::onFrame(double seconds)
{
    if (m_flingSpeed == 0)
        return;
    m_flingSpeed = std::copysign(std::max(0.0, std::abs(m_flingSpeed) - flingLossPerFrame), m_flingSpeed);
    const double ratio = elasticRatio(m_flingSpeed);
    if (m_flingSpeed == 0 || ratio <= flingStopRatio)
        finishScroll();
    else
        moveChilds(m_flingSpeed * seconds * ratio);
}

void VirtualList::stopMotions()
{
    m_scroll.kill();
    m_flingSpeed = 0;
}

void VirtualList::finishScroll()
{
    stopMotions();
    scrollBy(-overshoot());
}

void VirtualList::scrollToPosition(int index)
{
    if (index < m_position || index - m_position >= m_rows.size())
        return;
    double distance = -offsetOfRow(index - m_position);
    if (hasLastRow())
        distance = std::max(distance, std::min(endGap(), 0.0));
    scrollBy(distance);
}

void VirtualList::scrollBy(double distance)
{
    if (!(std::abs(distance) >= leastMotion) || !std::isfinite(distance))
        return;
    m_scroll.kill();
    const auto step = [this, done = 0.0](double now) mutable { moveChilds(now - std::exchange(done, now)); };
    m_scroll = tween::value(this, 0, distance, container->height() / defaultSpeed, step).ease(Ease::Linear);
    // The motion may have uncovered an end of the list.
    m_scroll.onComplete([this] { scrollBy(-overshoot()); });
}

void VirtualList::jumpToEnd()
{
    stopMotions();
    if (!hasLastRow()) {
        for (QQuickItem* row : std::exchange(m_rows, {}))
            despawnRow(row);
        m_position = itemCount();
        m_firstOffset = container->height() + m_spacing;
        moveChilds(0);
    }
    moveChilds(endGap());
    moveChilds(-overshoot());
}

/*
 * Moves pooled rows in and out one after another, with a single routine at a time: play stops the
 * former before it starts the next. A callback runs only when its routine reaches the end.
 */
#include "views/lobby/rooms/sliding_list_view.h"

#include "ui/effect_configs.h"

namespace {

QQuickItem* contentOf(QQuickItem* row)
{
    return findItem(row, "itemContent");
}

} // namespace

void SlidingListView::Show(Action callback)
{
    m_isLeaving = false;
    play(slideIn(std::move(callback)));
}

void SlidingListView::Hide(Action callback)
{
    // Stays set after the slide out has ended, so showRows then only stores the count, and the
    // next Show spawns the rows.
    m_isLeaving = true;
    play(slideOut(std::move(callback)));
}

void SlidingListView::showRows(int count)
{
    m_rows.despawnAll();
    m_count = count;
    if (!m_isLeaving) // somebody is waiting for the slide out to end
        play(slideIn({}));
}

void SlidingListView::play(Routine routine)
{
    m_sliding.stop();
    m_sliding = start(std::move(routine));
}

Routine SlidingListView::slideIn(Action callback)
{
    for (int i = 0; i < m_count; ++i) {
        // Rows left by an earlier slide are reused and move from where they stand; only missing
        // ones are spawned outside and filled.
        QQuickItem* row = m_rows.spawned().value(i);
        if (!row) {
            row = m_rows.spawn(rowGroup);
            setOffset(contentOf(row), {m_outsideX, 0});
            setUpRow(row, i);
        }
        co_await slide(row, 0);
    }
    runIfSet(callback);
}

Routine SlidingListView::slideOut(Action callback)
{
    for (int i = 0; i < m_rows.spawnedCount(); ++i)
        co_await slide(m_rows.spawned().at(i), m_outsideX);
    runIfSet(callback);
}

Routine SlidingListView::slide(QQuickItem* row, double x)
{
    tween::killAll(contentOf(row));
    tween::offsetTo(contentOf(row), {x, 0}, EffectConfigs::TransformViewDuration);
    // Waits for the stagger, not for the tween, so the callback can run while the last row still
    // moves.
    co_await seconds(EffectConfigs::TransformViewItemDelay);
}

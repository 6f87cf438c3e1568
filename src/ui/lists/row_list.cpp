/*
 * Spawns, animates and clears the rows that the typed source binds. Items arrive through
 * showItemsFrom; RemoveAll and DespawnAll take them out. Show and Hide share one timer and
 * RemoveAll has its own, and a pending removal is completed before the next of these motions
 * starts.
 */
#include "ui/lists/row_list.h"

#include "ui/effect_configs.h"

void RowList::LoadData()
{
    showLoading();
    OnLoadData.fire();
}

void RowList::setPhase(ListStatus::Phase phase)
{
    if (!loading)
        return;
    // Hooked up before the phase changes, because the status shows its retry button only if
    // onRetry has a listener by then. The check keeps one tap from loading twice.
    if (!OnLoadData.isEmpty() && !loading->onRetry.has(this))
        loading->onRetry.add(this, &RowList::LoadData);
    loading->setPhase(phase);
}

void RowList::showItemsFrom(int firstNew)
{
    setPhase(itemCount() > 0 ? ListStatus::Ready : ListStatus::Empty);
    addRows(firstNew);
}

void RowList::Show(Action callback)
{
    playRows(&RowList::showAll, std::move(callback));
}

void RowList::Hide(Action callback)
{
    playRows(&RowList::HideData, std::move(callback));
}

void RowList::playRows(void (RowList::*motion)(), Action callback)
{
    m_showOrHide.kill();
    finishRemoval();
    (this->*motion)();
    if (m_rows.isEmpty())
        runIfSet(callback);
    else
        m_showOrHide = afterRowMotions(std::move(callback));
}

void RowList::RemoveAll(Action callback)
{
    // An earlier removal ends now, callback included, so the rows which that callback adds pop out
    // too.
    finishRemoval();
    const auto finish = [this, callback] {
        DespawnAll();
        runIfSet(callback);
    };
    HideData();
    if (m_rows.isEmpty())
        finish();
    else
        m_removal = afterRowMotions(finish);
}

void RowList::DespawnAll()
{
    // Keeps a pending removal from clearing the list again after new items have come.
    m_removal.kill();
    for (QQuickItem* row : std::exchange(m_rows, {}))
        despawnRow(row);
    m_position = 0;
    if (m_source)
        m_source->clearItems();
    onEmptied();
}

void RowList::setRowWidth(double width)
{
    if (std::exchange(m_rowWidth, width) == width)
        return;
    if (width > 0) {
        for (QQuickItem* row : std::as_const(m_rows))
            row->setWidth(width);
    }
    emit rowWidthChanged();
}

QQuickItem* RowList::spawnRow(int item, int shownIndex)
{
    // Made with the first row, since the row type is known only once a source is attached.
    if (!m_pool) {
        const QMetaObject& type = m_source->rowType();
        m_pool.emplace(childPoolName.isEmpty() ? type.className() : childPoolName, type);
    }
    QQuickItem* row = m_pool->spawnItem(container);
    if (m_rowWidth > 0)
        row->setWidth(m_rowWidth);
    m_source->bindRow(row, item, shownIndex);
    // A reused row may still have its listener, and a second one would report each click twice.
    if (auto* button = qobject_cast<UIButton*>(row); button && !button->onClick.has(this))
        button->onClick.add(this, [this, row] { OnItemViewClicked(row); });
    prepareShow(row);
    return row;
}

void RowList::OnItemViewClicked(QQuickItem* row)
{
    // With m_position 40, the third row clicks item 42. A row no longer in the list is ignored.
    if (const qsizetype place = m_rows.indexOf(row); place >= 0)
        m_source->clickItem(m_position + int(place));
}

void RowList::ShowData(int firstRow)
{
    for (int i = firstRow; i < m_rows.size(); ++i)
        OnShowItem(m_rows[i], (i - firstRow) * rowDelay);
}

void RowList::HideData()
{
    for (int i = 0; i < m_rows.size(); ++i)
        OnHideItem(m_rows[i], i * rowDelay);
}

void RowList::OnShowItem(QQuickItem* row, double delay)
{
    tween::killAll(row);
    prepareShow(row);
    tween::scaleTo(row, 1, EffectConfigs::TransformViewDuration).delay(delay).ease(Ease::OutBack);
}

void RowList::OnHideItem(QQuickItem* row, double delay)
{
    tween::killAll(row);
    tween::scaleTo(row, 0, EffectConfigs::TransformViewDuration).delay(delay).ease(Ease::InBack);
}

// Timed on the list, not on its last row, which may be back in the pool before its motion ends.
Tween RowList::afterRowMotions(Action callback)
{
    // Five rows take 4 * 0.02 = 0.08 seconds on top of one row's motion. The callers handle an
    // empty list themselves.
    const double duration = double(m_rows.size() - 1) * rowDelay + EffectConfigs::TransformViewDuration;
    return tween::progress(this, duration, [](double) {}).onComplete(std::move(callback));
}

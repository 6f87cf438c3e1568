// What the pooled and the virtualised list share: rows from a pool, their pop-in and pop-out, and the list's status.
//
// A screen does not use these nodes directly but through the typed handles in content_management.h.
#pragma once

#include "engine/pool.h"
#include "ui/lists/list_status.h"
#include "ui/view_base.h"

// The typed side of a list.
class RowSource {
public:
    virtual const QMetaObject& rowType() const = 0;
    virtual int itemCount() const = 0;
    virtual void bindRow(QQuickItem* row, int item, int shownIndex) = 0;
    virtual void clickItem(int item) = 0;
    virtual void clearItems() = 0;

protected:
    ~RowSource() = default;
};

// Its layout has a container named "rows" and, if wanted, a ListStatusLayout.
class RowList : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS
    // The rows' layout, when it is not the one named after their class.
    Q_PROPERTY(QString childPoolName MEMBER childPoolName)
    // With 0 the rows keep their own width.
    Q_PROPERTY(double rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged)

public:
    // Shows the loading look and fires OnLoadData; the retry button does the same.
    void LoadData();
    void showLoading() { setPhase(ListStatus::Loading); }
    void showFailed() { setPhase(ListStatus::Failed); }

    // The rows pop in or out one after another, and stay in the list. Each call replaces the one before.
    void Show(Action callback) override;
    void Hide(Action callback) override;
    // Pops the rows out, empties the list and calls back.
    void RemoveAll(Action callback);
    // Empties the list at once.
    void DespawnAll();

    // The rows that exist; the first shows the item at position().
    const QList<QQuickItem*>& childs() const { return m_rows; }
    int position() const { return m_position; }

    double rowWidth() const { return m_rowWidth; }
    void setRowWidth(double width);

    // For the typed handle.
    void attach(RowSource* source) { m_source = source; }
    void finishRemoval() { m_removal.complete(); }
    void showItemsFrom(int firstNew);

    Event<> OnLoadData;

signals:
    void rowWidthChanged();

protected:
    static constexpr double rowDelay = 0.02;

    virtual void addRows(int firstNew) = 0;
    virtual void onEmptied() {}
    virtual void prepareShow(QQuickItem* row) { row->setScale(0); }
    virtual void OnShowItem(QQuickItem* row, double delay);
    virtual void OnHideItem(QQuickItem* row, double delay);

    int itemCount() const { return m_source ? m_source->itemCount() : 0; }
    // The caller puts it into m_rows.
    QQuickItem* spawnRow(int item, int shownIndex);
    void despawnRow(QQuickItem* row) { m_pool->despawn(row); }
    void ShowData(int firstRow);

    Ref<> container{this, "rows"};
    QList<QQuickItem*> m_rows;
    int m_position = 0;

private:
    struct RowPool : PoolBase {
        RowPool(QString layout, const QMetaObject& type) : PoolBase(std::move(layout), type) {}
        using PoolBase::spawnItem;
    };

    void setPhase(ListStatus::Phase phase);
    void OnItemViewClicked(QQuickItem* row);
    void showAll() { ShowData(0); }
    void HideData();
    void playRows(void (RowList::*motion)(), Action callback);
    Tween afterRowMotions(Action callback);

    OptionalRef<ListStatus> loading{this, "listStatus"};
    QString childPoolName;
    double m_rowWidth = 0;
    RowSource* m_source = nullptr;
    std::optional<RowPool> m_pool;
    Tween m_showOrHide;
    Tween m_removal;
};

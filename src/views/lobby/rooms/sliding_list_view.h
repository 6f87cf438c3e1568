// A list whose pooled rows slide in from one side, one after another.
#pragma once

#include "engine/pool.h"
#include "ui/view_base.h"

// The layout holds the rows in "rows"; what moves of a row is its "itemContent".
class SlidingListView : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show(Action callback) override;
    void Hide(Action callback) override;

protected:
    SlidingListView(const QString& rowLayout, double outsideX) : m_rows(rowLayout), m_outsideX(outsideX) {}

    // Replaces the rows. While the view is inactive they wait for its next Show.
    void showRows(int count);
    virtual void setUpRow(QQuickItem* row, int index) = 0;

private:
    void play(Routine routine);
    Routine slideIn(Action callback);
    Routine slideOut(Action callback);
    Routine slide(QQuickItem* row, double x);

    Ref<> rowGroup{this, "rows"};

    Pool<QQuickItem> m_rows;
    const double m_outsideX;
    int m_count = 0;
    RoutineHandle m_sliding;
    bool m_isLeaving = false;
};

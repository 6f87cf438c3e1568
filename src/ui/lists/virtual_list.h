// The list that keeps rows only for the items in view, and moves them itself: drag, elastic edges, fling, snap-back.
//
// The rows may differ in height. Its everyday layout is the kit's LongListBox.
#pragma once

#include "ui/lists/row_list.h"
#include "ui/lists/velocity_tracker.h"

class VirtualList : public RowList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing MEMBER m_spacing)

public:
    VirtualList();

    // Moves that item's row to the top, or as far as the list goes. Ignored for an item that has no row.
    void scrollToPosition(int index);
    // Shows the last items at once.
    void jumpToEnd();
    bool isAtEnd() const { return hasLastRow() && endGap() > -1; }
    // Only while a fling and a scroll-to run together.
    bool isScrolling() const { return m_scroll.isRunning() && m_flingSpeed != 0; }

protected:
    void addRows(int) override { moveChilds(0); }
    void onEmptied() override;
    void onCreated() override;
    void onFrame(double seconds) override;
    void updatePolish() override { moveChilds(0); }

    bool childMouseEventFilter(QQuickItem*, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { follow(event); }
    void mouseMoveEvent(QMouseEvent* event) override { follow(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { follow(event); }
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void follow(const QMouseEvent* event);
    void OnPointerDown(double y);
    void OnDrag(double y);
    void OnPointerUp();

    double pitchOf(const QQuickItem* row) const { return std::max(row->height(), 1.0) + m_spacing; }
    double offsetOfRow(qsizetype row) const;
    bool hasLastRow() const { return m_position + m_rows.size() >= itemCount(); }
    double endGap() const { return container->height() - offsetOfRow(m_rows.size()) + m_spacing; }
    double overshoot() const;
    double elasticRatio(double move) const;

    QQuickItem* addChild(int item);
    void moveChilds(double move);
    void stopMotions();
    void finishScroll();
    void scrollBy(double distance);

    double m_spacing = 0;
    double m_firstOffset = 0;
    double m_flingSpeed = 0;
    double initY = 0;
    double lastY = 0;
    bool drag = false;
    VelocityTracker vTracker;
    Tween m_scroll;
};

// Windows that the player drags: a DragHandler moves its parent, and a GroupDragHandler holds the windows.
#pragma once

#include "engine/widgets/control.h"

class DragHandler;

// Keeps the window that was last shown or touched on top, and every window's centre inside its own area.
class GroupDragHandler : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<DragHandler*> GetDragHandlers() const { return findChildren<DragHandler*>(); }

    // The window that holds the item.
    void raiseWindowOf(QQuickItem* item);
    void raiseTopActiveWindow();

    // Whether a window comes to the front when it is shown, and not only when it is touched.
    bool raisesShownWindows = true;

protected:
    void onActivated() override { m_isSettled = true; }
    void onDeactivated() override { m_isSettled = false; }

private:
    // While the group itself is being shown or hidden Qt walks its children, whose order must then stay.
    bool mayReorder() const { return m_isSettled && isActive(); }

    bool m_isSettled = false;
};

// Put it before the window's controls, so that it gets only the touches that they leave.
class DragHandler : public Control {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onActivated() override;
    void onDeactivated() override;
    void OnPointerDown(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

private:
    QPointF posBeginDrag;
    Tween m_slideBack;
};

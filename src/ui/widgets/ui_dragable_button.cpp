/*
 * Moves the button or its target with the pointer, and passes a click on only if the position is
 * still about where the press found it.
 */
#include "ui/widgets/ui_dragable_button.h"

#include "engine/stage.h"

namespace {
constexpr double tapTolerance = 1;
}

void UIDragableButton::OnPointerDown(const Pointer& pointer)
{
    UIButton::OnPointerDown(pointer);
    // Keeps a parent such as a Flickable from taking over the drag.
    setKeepMouseGrab(true);
    mouseDownPos = localPosition(moving());
}

void UIDragableButton::OnPointerClick(const Pointer& pointer)
{
    const QPointF moved = localPosition(moving()) - mouseDownPos;
    // Only the net move counts, so a drag that returns to its start is still a tap.
    if (std::abs(moved.x()) <= tapTolerance && std::abs(moved.y()) <= tapTolerance)
        UIButton::OnPointerClick(pointer);
}

void UIDragableButton::OnDrag(const Pointer& pointer)
{
    const QQuickItem* canvas = Stage::Instance().canvas();
    QPointF position = pointer.position;
    if (AlwayVisible) {
        // A button 100 wide on a canvas 900 wide can go 400 to either side. One larger than the
        // canvas gets 0, as qBound needs its lower limit not above the upper.
        const QSizeF reach = ((canvas->size() - size()) / 2).expandedTo({0, 0});
        position = {qBound(-reach.width(), position.x(), reach.width()),
                    qBound(-reach.height(), position.y(), reach.height())};
    }
    const QQuickItem* space = moving()->parentItem();
    const QPointF before = localPosition(moving());
    setLocalPosition(moving(), fromQt(space, space->mapFromItem(canvas, toQt(canvas, position))));
    OnUpdatePosition(position);
    onMoved.fire(localPosition(moving()) - before);
}

// The bowl that covers the dice for a player who opens it by hand. Dragging it aside only uncovers them.
#pragma once

#include "engine/widgets/control.h"

class TaiXiuBowl : public Control {
    Q_OBJECT
    QML_ELEMENT

public:
    // Comes down on the dice, shakes, and may be dragged.
    void cover();
    // Rises and fades.
    void lift();
    void hide();

protected:
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;

private:
    QPointF m_offsetAtDragStart;
};

// Something drawn as a picture at the size that it is shown in, on the screen's pixels: the drawing waits for the
// polish, so that it is made once, at the item's final size, and only when it can be seen; it is made again when the
// item is shown or resized, or the stage changes its pixels.
#pragma once

#include "engine/node.h"

class DrawnAtSize : public Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Has the picture drawn on a thread at the size that the item has now, for when it shows.
    virtual void drawAhead() const = 0;

protected:
    // Chooses the picture for the item's present size, when the item is active.
    virtual void drawAtSize() = 0;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    bool m_followsStage = false;
};

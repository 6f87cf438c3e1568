// A bubble that fades in at a point of the screen: the tooltip and the toast.
#pragma once

#include "engine/widgets/label.h"

class Hint : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Above the pointer. With a time of 0 it stays until Hide.
    void Show(const QString& text, double timeHide);
    // For two seconds, at a point seen from the parent's centre.
    void ShowToast(const QString& message, QPointF position);
    void Hide();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void appear(const QString& text, QPointF position);
    void place();

    Ref<Label> toolTipText{this, "lbContent"};
    QPointF m_position;
};

using ToolTipManager = Hint;
using ToastManager = Hint;

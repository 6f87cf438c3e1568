// A panel whose buttons slide in from its edges: the children of "leftButtons" and those of "rightButtons".
#pragma once

#include "ui/view_base.h"

class PanelView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each calls back when the last right button has arrived.
    void Show(Action callback) override { moveButtons(true, std::move(callback)); }
    void Hide(Action callback) override { moveButtons(false, std::move(callback)); }

protected:
    void onCreated() override;

private:
    enum Edge { Left = -1, Right = 1 };
    QList<QQuickItem*> buttonsAt(Edge edge) const { return (edge == Left ? leftButtons : rightButtons)->childItems(); }
    double offsetBeyond(Edge edge, QQuickItem* button);
    void moveButtons(bool inwards, Action callback);

    Ref<> leftButtons{this, "leftButtons"};
    Ref<> rightButtons{this, "rightButtons"};
};

// A panel whose children slide in one after another whenever it becomes active, and leave to the right.
#pragma once

#include "ui/view_base.h"

// If the layout has an item named "members", such as a Column, its children slide in place of the panel's own.
class SubPanel : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(Action callback) override;
    void Hide(Action callback) override;
    // Also deactivates the panel at the end.
    void Hide();
    void Toogle(Action callback) { show ? Hide(std::move(callback)) : Show(std::move(callback)); }
    // Changes once every member is on its way.
    bool IsShow() const { return show; }

private:
    QList<QQuickItem*> animateObjs() const { return members ? members->childItems() : childItems(); }
    void setShowAfterSequence(bool isShow);

    OptionalRef<> members{this, "members"};
    bool show = false;
    Tween m_sequence;
};

// A label in a pill: the caption that it shows its text in sets its width, the caption's own and a margin at each end,
// never less than its height, so that a short figure sits in a circle. Set here rather than by a binding, a countdown's
// badge whose width moves with its figures runs no script at each second.
#pragma once

#include "engine/widgets/label.h"

class BadgeBase : public Label {
    Q_OBJECT
    QML_ELEMENT

public:
    // Of both ends together.
    static constexpr double margins = 20;

    BadgeBase();

private:
    void followCaption();
    void fit();

    QMetaObject::Connection m_following;
};

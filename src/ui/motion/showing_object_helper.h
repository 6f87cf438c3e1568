// A view that its owner slides in and out. Being activated plays nothing.
#pragma once

#include "ui/motion/slide.h"
#include "ui/view_base.h"

class ShowingObjectHelper : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool outRight MEMBER outRight)

public:
    void slideIn(Action callback = {}) { slide::in(this, slide::Side::Left).onComplete(std::move(callback)); }
    void slideOut(Action callback = {})
    {
        slide::out(this, outRight ? slide::Side::Right : slide::Side::Left).onComplete(std::move(callback));
    }

protected:
    void onActivated() override {}

private:
    bool outRight = false;
};

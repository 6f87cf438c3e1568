// A bar that slides in from an edge of the screen, and is inactive once it has slid out.
#pragma once

#include "ui/view_base.h"

class SlidingBar : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show(Action callback) override;
    void Hide(Action callback) override;

protected:
    // How far above its place in the layout the hidden bar is.
    explicit SlidingBar(double hiddenY) : m_hiddenY(hiddenY) {}
    void onCreated() override;

private:
    void slideTo(double y, Action callback);

    const double m_hiddenY;
    Tween m_slide;
};

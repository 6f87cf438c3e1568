// A panel that opens by growing in height while it fades in.
#pragma once

#include "ui/view_base.h"

class UIDropDown : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minHeight MEMBER minHeight)
    Q_PROPERTY(int maxHeight MEMBER maxHeight)

public:
    void ShowDialog()
    {
        setOpenness(0);
        setVisible(true);
        openFromTo(0, 1);
    }

    // Ignored while the panel is opening or closing.
    void HideDialog()
    {
        if (!m_motion.isRunning())
            openFromTo(1, 0).onComplete([this] { setVisible(false); });
    }

private:
    static constexpr double tweenTime = 0.1;

    void setOpenness(double openness)
    {
        setHeight(minHeight + (maxHeight - minHeight) * openness);
        setOpacity(openness);
    }

    Tween openFromTo(double from, double to)
    {
        m_motion.kill();
        return m_motion = tween::value(this, from, to, tweenTime, [this](double now) { setOpenness(now); });
    }

    int minHeight = 0;
    int maxHeight = 0;
    Tween m_motion;
};

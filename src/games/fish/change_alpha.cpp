#include "games/fish/change_alpha.h"

namespace fish {

QQuickItem* ChangeAlpha::target() const
{
    return image ? image.data() : parentItem();
}

void ChangeAlpha::onStarted()
{
    if (QQuickItem* picture = target())
        picture->setOpacity(startValue);
}

void ChangeAlpha::onFrame(double seconds)
{
    QQuickItem* picture = target();
    // With no room between the two values there is nothing to pulse, and the step would divide by nothing.
    if (!picture || startValue <= endValue)
        return;
    const double step = time * (seconds / (startValue - endValue));
    double alpha = picture->opacity();
    if (isUp) {
        alpha += step;
        if (alpha > startValue) {
            alpha = startValue;
            isUp = false;
        }
    } else {
        alpha -= step;
        if (alpha < endValue) {
            alpha = endValue;
            isUp = true;
        }
    }
    picture->setOpacity(alpha);
}

} // namespace fish

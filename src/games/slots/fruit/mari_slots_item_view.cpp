/*
 * Drives a cell's highlight with opacity tweens; each new effect first kills the running ones, so
 * that old fades cannot pull against it.
 */
#include "games/slots/fruit/mari_slots_item_view.h"

#include "engine/tween.h"

void MariSlotsItemView::onCreated()
{
    sprSelect->setOpacity(0);
}

void MariSlotsItemView::setFruit(const QString& emoji)
{
    if (std::exchange(m_fruit, emoji) != emoji)
        emit fruitChanged();
}

void MariSlotsItemView::SelectItem(double lifeTime, double fadeTime, bool isLoop)
{
    QQuickItem* image = sprSelect;
    tween::killAll(image);
    if (isLoop) {
        // The blink swings between full and the opacity found here, so it goes fully dark only if
        // the cell was dark at the start.
        const double from = image->opacity();
        tween::fadeTo(image, 1, fadeTime).onComplete([image, from, fadeTime] {
            tween::fadeTo(image, from, fadeTime).loops(Tween::endless, true);
        });
        return;
    }
    tween::fadeTo(image, 1, fadeTime);
    tween::fadeTo(image, 0, fadeTime).delay(lifeTime);
}

void MariSlotsItemView::StopEffect()
{
    tween::killAll(sprSelect.get());
    sprSelect->setOpacity(0);
}

bool MariSlotsItemView::isLit() const
{
    // A fade that has just begun may still be at opacity 0, hence the second test.
    return sprSelect->opacity() > 0 || tween::isTweening(sprSelect.get());
}

/*
 * One coroutine picks a spot and spawns pooled pictures there at a steady beat; each picture's own
 * tweens then move it, fade it and return it to the pool.
 */
#include "games/fish/sea_bubbles.h"

#include "engine/random.h"

void SeaBubbles::onActivated()
{
    // Each time it shows it starts afresh; while hidden nothing rises.
    m_playing.stop();
    m_bubbles.despawnAll();
    m_playing = start(play());
}

Routine SeaBubbles::play()
{
    Random& random = m_random;
    while (true) {
        co_await seconds(random.real(5, 10));
        const int halfWidth = int(width()) / 2;
        const int halfHeight = int(height()) / 2;
        const QPointF spot(random.between(-halfWidth, halfWidth - 1), random.between(-halfHeight, halfHeight - 1));
        // 5 / 0.25 gives 20 bubbles a burst, all from about the one spot.
        for (double played = 0; played < playSeconds; played += bubbleEvery) {
            rise(spot);
            co_await seconds(bubbleEvery);
        }
    }
}

void SeaBubbles::rise(QPointF from)
{
    Random& random = m_random;
    Picture* bubble = m_bubbles.spawn(this);
    const double size = random.real(14, 34);
    bubble->setSize({size, size});
    bubble->setOpacity(0.8);
    setLocalPosition(bubble, from + QPointF(random.real(-20, 20), 0));
    const double seconds = random.real(1.6, 2.4);
    tween::moveTo(bubble, localPosition(bubble) + QPointF(random.real(-30, 30), random.real(160, 260)), seconds)
        .ease(Ease::OutQuad);
    // The fade ends with the rise: one of 1.6 seconds starts fading at 1.0. A rise shorter than
    // 0.6 would make the delay negative.
    tween::fadeTo(bubble, 0, 0.6).delay(seconds - 0.6).onComplete([this, bubble = QPointer<Picture>(bubble)] {
        m_bubbles.despawn(bubble);
    });
}

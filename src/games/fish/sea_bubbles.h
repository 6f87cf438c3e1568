// Bubbles behind the fish: every 5 to 10 seconds a spot somewhere in the sea lets bubbles rise for 5 seconds.
#pragma once

#include "engine/pool.h"
#include "engine/random.h"
#include "engine/widgets/picture.h"

class SeaBubbles : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double playSeconds = 5;
    static constexpr double bubbleEvery = 0.25;

    int bubbleCount() const { return m_bubbles.spawnedCount(); }

protected:
    void onActivated() override;

private:
    Routine play();
    void rise(QPointF from);

    Pool<Picture> m_bubbles{"SeaBubble"};
    // Draws of its own: the bubbles decide nothing, and leave the game's draws as they would be without them.
    Random m_random{1};
    RoutineHandle m_playing;
};

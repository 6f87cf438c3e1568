// One bullet in flight: the shot it carries and whose it is.
#pragma once

#include "core/money.h"
#include "engine/widgets/picture.h"

// One bullet in flight.
class SeaBullet : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    int bulletTypeLevel = 0;
    Money bulletType = 0;
    int botPos = -1;
    int levelLuck = 0;
    bool slowing = false;
    float runSpeed = 24;
    QPointF at; // in world units, as its last step left it

    // A slowing bullet looks icy.
    void setSlowing(bool isSlowing)
    {
        slowing = isSlowing;
        look->setSource(isSlowing ? "scene/banca/slow_bullet" : "scene/banca/bullet");
    }

private:
    Ref<Picture> look{this, "look"};
};

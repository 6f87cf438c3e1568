// One bullet in flight: the shot it carries and whose it is.
#pragma once

#include "core/money.h"
#include "engine/geometry.h"
#include "engine/widgets/picture.h"

#include <cmath>
#include <numbers>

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
    QPointF at;                 // in world units, as its last step left it
    QPointF halfSize;           // of its size, which the sea reads as it fires it
    bool offsetCleared = false; // see placeUnfollowedAt()

    // Turns it to fly at that angle; its way is kept as numbers, so that a step need not read the turn back.
    void setHeading(double degrees)
    {
        // Nothing follows a bullet's turn, as nothing follows its place.
        turnUnfollowed(this, -degrees);
        m_degrees = degrees;
        const double radians = degrees * std::numbers::pi / 180;
        m_way = QPointF(-std::sin(radians), std::cos(radians));
    }
    double heading() const { return m_degrees; }
    // A world unit along its heading.
    QPointF way() const { return m_way; }

    // The sea keeps its idle bullets shown, each showing nothing: only the image inside its picture is shown and
    // hidden, rather than the bullet's whole tree.
    void setFlying(bool flying) { look->setImageShown(flying); }
    bool isFlying() const { return look->isImageShown(); }

    // A slowing bullet looks icy.
    void setSlowing(bool isSlowing)
    {
        slowing = isSlowing;
        look->setSource(isSlowing ? QStringLiteral("scene/banca/slow_bullet") : QStringLiteral("scene/banca/bullet"));
    }

private:
    Ref<Picture> look{this, "look"};
    double m_degrees = 0;
    QPointF m_way{0, 1};
};

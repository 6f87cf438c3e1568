// One seat's gun at the edge of the sea: it turns toward a point or its target and fires. The player's fires while the
// finger is down, while auto fire is on or while it has a target; a computer seat's is driven by its own rules.
#pragma once

#include "core/money.h"
#include "engine/node.h"

class Sea;
class SeaFish;

class FishGun : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Half the width of the cone in which it may aim, in degrees: below 90 it opens upward, above 90 downward.
    Q_PROPERTY(double minR MEMBER minR)

public:
    static constexpr double betweenDelay = 0.2;
    static constexpr double autoAimTime = 10;
    static constexpr double slowSeconds = 15;

    void setSea(Sea* sea) { m_sea = sea; }
    // The marker on the player's target; it is parked out of sight while there is none.
    void setAim(QQuickItem* aim);
    void SetGunGameUser(int level, Money bet);
    void SetGunGameBot(int seat, int level, Money bet, int luck);
    void Play();
    void Pause();
    void Shutdown();
    void Slow();

    void SetAutoAim(SeaFish* fish);
    void ClearTarget();
    void ClearForNextTarget();
    SeaFish* target() const { return m_target; }
    bool isInsideCone(QPointF point) const;
    // Aims at a point of the sea, in pixels from its centre.
    void aimAt(QPointF point);
    QPointF muzzle() const;
    double angle() const;
    // In pixels from the sea's centre.
    QPointF place() const;

    bool shooting = false;
    bool autoFire = false;
    bool findBoss = false;
    bool slowing = false;
    int bulletTypeLevel = 0;
    Money bulletType = 0;
    int botPos = -1;
    int levelLuck = 0;
    double minR = 80;

protected:
    void onCreated() override;
    void onFrame(double seconds) override;

private:
    Routine fireOwn();
    void placeAim();

    Ref<QQuickItem> origin{this, "origin"};
    QPointer<Sea> m_sea;
    QPointer<SeaFish> m_target;
    QPointer<QQuickItem> m_aim;
    // Whether the aim was last shown: a computer player's gun, which never shows it, then leaves it alone at every
    // frame rather than asking it.
    bool m_aimShown = false;
    RoutineHandle m_firing;
    RoutineHandle m_clearTarget;
    RoutineHandle m_slow;
};

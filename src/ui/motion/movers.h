// Small nodes that a layout places to move things about.
#pragma once

#include "engine/node.h"

// Puts its children back in their places each time that it becomes active.
class ResetMoveableObj : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onActivated() override;
};

// Glides onto another item, as the marker of a chosen button does.
class MoveObject : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void moveToObject(QQuickItem* target);

private:
    Tween m_move;
};

// Its children follow a draggable button.
class UIMoveTogether : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leader MEMBER m_leader)

protected:
    void onCreated() override;

private:
    QQuickItem* m_leader = nullptr;
};

// Lets "moveObject" drift to the right and scrolls "tileObject", a row of two equal tiles, without end.
class UITileMove : public Node {
    Q_OBJECT
    QML_ELEMENT
    // In units a second.
    Q_PROPERTY(double moveSpeed MEMBER moveSpeed)
    Q_PROPERTY(double moveDelay MEMBER moveDelay)
    // In tiles a second.
    Q_PROPERTY(double tileSpeed MEMBER tileSpeed)
    Q_PROPERTY(double tileDelay MEMBER tileDelay)

public:
    void StartMove();
    void StopMove();

protected:
    void onCreated() override { enableFrames(); }
    void onStarted() override { StartMove(); }
    void onFrame(double seconds) override;

private:
    OptionalRef<> moveObject{this, "moveObject"};
    OptionalRef<> tileObject{this, "tileObject"};
    double moveSpeed = 0;
    double moveDelay = 0;
    double tileSpeed = 0;
    double tileDelay = 0;
    double m_tilePhase = 0;
    bool isMoving = false;
    bool isTiling = false;
};

// The base of every screen, popup, page and panel: it owns controllers, shows and hides, and reports failed replies.
#pragma once

#include "controllers/controller_owner.h"
#include "engine/node.h"

class ViewBase : public Node, public ControllerOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each plays the view's animation and then calls back. Becoming active plays Show; becoming inactive plays nothing.
    virtual void Show(Action callback) { runIfSet(callback); }
    virtual void Hide(Action callback) { runIfSet(callback); }

    // Hides the loading indicator and shows the server's message; not enough money also offers the cash-in page.
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage) override;

    // Linear moves to a local position.
    static void moveX(QQuickItem* rect, double end, double duration, double delay, Action callback);
    static void moveY(QQuickItem* rect, double end, double duration, double delay, Action callback);
    // The members start one after another; the callback runs when the last has arrived, at once if there is none.
    static void animateMoveXGroup(const QList<QQuickItem*>& lstButtons, const QList<double>& lstPos, Action callback);
    static void animateMoveYGroup(const QList<QQuickItem*>& lstButtons, const QList<double>& lstPos, Action callback);

protected:
    // When the view is created, visible or not: wire its widgets here.
    virtual void AwakeView() {}
    // Before its first frame.
    virtual void StartView() {}

    // An override calls these too.
    void onCreated() override { AwakeView(); }
    void onStarted() override { StartView(); }
    void onActivated() override;
    void onDeactivated() override { onActiveChange.fire(false); }
    void onDestroyed() override { onDestroy.fire(); }
};

// Sent through BroadcastManager when the player accepts the offer to top up; the hub answers it.
struct CashInRequest {};

// A scene item with a life cycle: created, active, started before its first frame, inactive, destroyed.
#pragma once

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/tween.h"

#include <QQuickItem>

// Active means visible with all its parents, so setVisible() activates and deactivates. Hold other nodes by QPointer.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Node(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~Node() override;

    bool isActive() const { return !m_destroyed && isVisible(); }
    bool isDestroyed() const { return m_destroyed; }
    // Whether onCreated() has run.
    bool isCreated() const { return m_created; }

    // The routine ends when this node goes inactive. An inactive node starts nothing.
    RoutineHandle start(Routine routine);
    RoutineHandle after(double delay, Action action) { return start(delayed(delay, std::move(action))); }
    void stopAllRoutines() { m_routines.stopAll(); }

    // Deactivates the item and all inside it at once and deletes them after the frame, so a node may destroy itself.
    static void destroyTree(QQuickItem* root);
    void destroy() { destroyTree(this); }

    // Makes a node that has no layout.
    template <class T>
    static T* create(QQuickItem* parent)
    {
        auto* node = new T;
        node->setParent(parent);
        node->setParentItem(parent);
        bringToLife(node);
        return node;
    }

    // Finds the widgets of every new node in the tree, creates the nodes (children first) and activates them.
    static void bringToLife(QQuickItem* root);
    // Ends the nodes in the tree without running any hook, for when the whole run ends.
    static void silenceTree(QQuickItem* root);
    // For a tree built out of sight ahead of its showing: lets each node make what it would make as it is created.
    static void buildAheadIn(QQuickItem* root);

protected:
    // Runs once, visible or not, when the layout is complete and every Ref is filled.
    virtual void onCreated() {}
    // Runs before onCreated() where the tree is built ahead: what is made here must not live, listen or send before
    // onCreated() brings it in.
    virtual void onBuiltAhead() {}
    virtual void onActivated() {}
    virtual void onStarted() {}
    virtual void onDeactivated() {}
    virtual void onDestroyed() {}

    // Called while the node is active and started, once it has asked for them. Only an active node is on the clock's
    // lists, so that the idle nodes of a pool cost a frame nothing.
    virtual void onFrame(double /*seconds*/) {}
    virtual void onFixedStep() {}
    void enableFrames();
    // Stops asking for frames, active or not, until enableFrames() asks again.
    void disableFrames();
    void enableFixedSteps();

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class RefBase;
    void followVisibility();
    // Joins or leaves the clock's lists that the node asked for, as it is active or not.
    void followClock();

    std::vector<RefBase*> m_refs;
    RoutineScope m_routines;
    bool m_found = false;
    bool m_created = false;
    bool m_active = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_wantsFrames = false;
    bool m_wantsFixedSteps = false;
    ListenerList::Key m_frameListener = nullptr;
    ListenerList::Key m_fixedStepListener = nullptr;
};

/*
 * Drives nodes through their life by walking item trees and reacting to visibility. bringToLife()
 * fills references, runs the creation hooks and lets followVisibility() activate what is visible;
 * later changes of visibility arrive through itemChange(). followClock() matches a node's clock
 * listeners to whether it is active and what it asked for. destroyTree() hides the tree, then
 * marks and notifies its nodes, and leaves the deletion to the clock.
 */
#include "engine/node.h"

#include "engine/clock.h"
#include "engine/layouts.h"

namespace {

using Nodes = std::vector<QPointer<Node>>;

// Adds a node after its descendants, which gives the passes over the list their children-first
// order. The list holds QPointers because a hook run during a pass may delete nodes further on.
void collectChildrenFirst(QQuickItem* item, Nodes& nodes)
{
    // Through a const list, which a loop over the item's own would copy.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectChildrenFirst(child, nodes);
    if (auto* node = qobject_cast<Node*>(item))
        nodes.emplace_back(node);
}

Nodes nodesIn(QQuickItem* root)
{
    Nodes nodes;
    collectChildrenFirst(root, nodes);
    return nodes;
}

} // namespace

bool isAlive(const QObject* object)
{
    const auto* node = qobject_cast<const Node*>(object);
    return object && !(node && node->isDestroyed());
}

Node::~Node()
{
    // Qt is about to take the children off the scene, and their hooks must not reach a half-deleted parent.
    if (!m_destroyed)
        silenceTree(this);
    // QML stops the bindings below an item of its own making, but those below any other would see their parent go.
    if (!qmlContext(this))
        qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

RoutineHandle Node::start(Routine routine)
{
    return isActive() ? m_routines.start(std::move(routine)) : RoutineHandle();
}

void Node::bringToLife(QQuickItem* root)
{
    Nodes nodes = nodesIn(root);
    // Nodes that an earlier call took in are dropped, so a second call on a tree, or one on a tree
    // that contains living nodes, creates nothing twice.
    std::erase_if(nodes, [](const Node* node) { return node->m_found; });
    // The passes stay separate so that all references in the tree are filled before the first
    // onCreated(), and the creation hooks are done before the first activation.
    for (Node* node : nodes) {
        node->m_found = true;
        for (RefBase* ref : node->m_refs)
            ref->findIn(node);
    }
    for (const QPointer<Node>& node : nodes) {
        if (!isAlive(node))
            continue;
        node->onCreated();
        node->m_created = true;
    }
    for (const QPointer<Node>& node : nodes) {
        if (node)
            node->followVisibility();
    }
}

void Node::destroyTree(QQuickItem* root)
{
    if (!isAlive(root))
        return;
    // Hiding comes before the destroyed flags: followVisibility() ignores destroyed nodes, so in
    // the other order active nodes would miss onDeactivated().
    root->setVisible(false);
    for (const QPointer<Node>& node : nodesIn(root)) {
        if (!isAlive(node))
            continue;
        node->m_destroyed = true;
        node->stopAllRoutines();
        if (node->m_created)
            node->onDestroyed();
    }
    tween::killTree(root);
    Clock::Instance().deleteAfterFrame(root);
}

void Node::silenceTree(QQuickItem* root)
{
    for (Node* node : nodesIn(root)) {
        node->m_destroyed = true;
        node->stopAllRoutines();
    }
}

void Node::buildAheadIn(QQuickItem* root)
{
    for (const QPointer<Node>& node : nodesIn(root)) {
        if (isAlive(node) && !node->m_found)
            node->onBuiltAhead();
    }
}

void Node::enableFrames()
{
    m_wantsFrames = true;
    followClock();
}

void Node::disableFrames()
{
    m_wantsFrames = false;
    followClock();
}

void Node::enableFixedSteps()
{
    m_wantsFixedSteps = true;
    followClock();
}

void Node::followClock()
{
    Clock& clock = Clock::Instance();
    const bool listens = m_active && !m_destroyed;
    if (listens && m_wantsFrames && !m_frameListener) {
        // A node joins as it turns active, but onStarted() waits for the next frame, so m_started
        // holds calls back until then.
        m_frameListener = clock.onFrame.add(this, [this](double seconds) {
            if (m_active && m_started)
                onFrame(seconds);
        });
    } else if ((!listens || !m_wantsFrames) && m_frameListener) {
        clock.onFrame.removeListener(std::exchange(m_frameListener, nullptr));
    }
    if (listens && m_wantsFixedSteps && !m_fixedStepListener) {
        m_fixedStepListener = clock.onFixedStep.add(this, [this] {
            if (m_active && m_started)
                onFixedStep();
        });
    } else if (!listens && m_fixedStepListener) {
        clock.onFixedStep.removeListener(std::exchange(m_fixedStepListener, nullptr));
    }
}

void Node::componentComplete()
{
    QQuickItem::componentComplete();
    // A delegate that a Repeater or a Loader makes later has nobody else to bring it to life.
    if (!layouts::isInstantiating())
        bringToLife(this);
}

void Node::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        followVisibility();
}

void Node::followVisibility()
{
    // Stands above the guard because start() goes by isVisible() and not by m_active: a routine
    // begun in onCreated() must also end if the node is hidden before its first activation.
    if (!isVisible())
        stopAllRoutines();
    if (!m_created || m_destroyed || m_active == isVisible())
        return;
    m_active = isVisible();
    followClock();
    if (!m_active) {
        onDeactivated();
        return;
    }
    if (!m_started) {
        Clock::Instance().beforeNextFrame([node = QPointer<Node>(this)] {
            // Showing, hiding and showing again before a frame queues this twice, and the exchange
            // lets onStarted() run once. If the node is hidden by then, m_started stays false and
            // the next activation queues it anew.
            if (node && node->isActive() && !std::exchange(node->m_started, true))
                node->onStarted();
        });
    }
    onActivated();
}

/*
 * Drives the engine frame by frame and checks nodes, routines, futures, tweens, pools, labels and
 * the item writes that go past Qt's setters. A typical test shows a piece of QML, starts a routine
 * or tween on it, moves the clock on with frames or wait, and compares recorded calls, positions
 * or grabbed pictures. Forty frames make a second, so a count of frames is also an exact time.
 * Routines and tweens belong to a node or item and end with it, which many tests provoke at
 * awkward moments.
 */
#include "engine/clock.h"
#include "engine/future.h"
#include "engine/geometry.h"
#include "engine/pool.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "support/client_test.h"

#include <QLineF>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Notes each life-cycle hook by name, so that a node's whole life can be compared as one line of
// text.
struct Probe : Node {
    QStringList calls;
    void onCreated() override { calls << "created"; }
    void onActivated() override { calls << "activated"; }
    void onStarted() override { calls << "started"; }
    void onDeactivated() override { calls << "deactivated"; }
    void onDestroyed() override { calls << "destroyed"; }
};

struct Ticker : Node {
    int frameCount = 0;
    int stepCount = 0;
    // Frames and fixed steps are asked for once, at creation; the node gets them again after being
    // hidden and shown without asking anew.
    void onCreated() override
    {
        enableFrames();
        enableFixedSteps();
    }
    void onFrame(double) override { ++frameCount; }
    void onFixedStep() override { ++stepCount; }
};

struct NeedsTotal : Node {
    // Bound by name when the node is created; a tree without such a label ends the program with
    // that name in the message.
    Ref<Label> lblTotal{this, "lblTotal"};
};

// Calls between after one second and ends after two, so a test can end the owner while the routine
// is running, with a wait still to come.
Routine inner(Action between)
{
    const QString heap(100, u'x'); // a frame that is never destroyed shows as a leak
    co_await seconds(1);
    between();
    co_await seconds(1);
}

// finished is set only if the inner routine ran to its end. Ending the owner has to take down both
// coroutines, the waiting outer one too.
Routine outer(Action between, bool* finished)
{
    co_await inner(between);
    *finished = true;
}

// The future is taken by value, because a coroutine outlives the call that made it and a reference
// could dangle. The two pointers still need the test's locals to outlive the routine.
Routine takeThenWaitAFrame(Future<int> value, QList<int>* taken, bool* finished)
{
    taken->append(co_await value);
    co_await nextFrame();
    *finished = true;
}

// Takes a value, then hands one on, noting whether the routine that waits on it has already gone on.
Routine relay(Future<int> in, Future<int> out, QStringList* events)
{
    const int value = co_await in;
    events->append("took " + QString::number(value));
    out.resolve(value + 1);
    events->append("handed on");
}

Routine takeLast(Future<int> in, QStringList* events)
{
    events->append("last took " + QString::number(co_await in));
}

struct Engine : ClientTest {
    Engine() { openClient(); }
    // Every probe gets a newly shown item as parent, so a test can hide or delete that parent
    // without touching other probes.
    Probe* probe() { return Node::create<Probe>(show("Item { anchors.fill: parent }")); }
};

TEST_F(Engine, NodeFollowsItsParentsVisibility)
{
    Probe* node = probe();
    frames(2);
    node->parentItem()->setVisible(false);
    node->parentItem()->setVisible(true);
    frames(1);
    Node::destroyTree(node->parentItem());
    // Hiding and showing again within one frame is reported at once, as deactivated and activated,
    // but started comes only once in a life.
    EXPECT_EQ(node->calls.join(' '), "created activated started deactivated activated deactivated destroyed");

    // The hooks have already run by now, yet the object still exists; the next frame deletes it.
    const QPointer<Probe> held = node;
    frames(1);
    EXPECT_TRUE(held.isNull());
}

TEST_F(Engine, OnlyAnActiveNodeIsSteppedAndItsOtherListenersStayWhileItRests)
{
    auto* node = Node::create<Ticker>(show("Item { anchors.fill: parent }"));
    int heard = 0;
    // A listener added to the clock directly is not tied to the node's activity. It hears the 4
    // frames shown and the 8 hidden ones, 12 in all, while the node's own counts stand still.
    Clock::Instance().onFrame.add(node, [&heard](double) { ++heard; });
    frames(4);
    const int framesBefore = node->frameCount;
    const int stepsBefore = node->stepCount;
    EXPECT_GT(framesBefore, 0);
    EXPECT_GT(stepsBefore, 0);

    // Hidden twice and shown twice, it rests in between and is not listed twice after.
    for (int round = 0; round < 2; ++round) {
        node->setVisible(false);
        frames(4);
        node->setVisible(true);
    }
    EXPECT_EQ(node->frameCount, framesBefore);
    EXPECT_EQ(node->stepCount, stepsBefore);
    EXPECT_EQ(heard, 12);
    frames(4); // a tenth of a second: five steps
    EXPECT_EQ(node->frameCount, framesBefore + 4);
    EXPECT_EQ(node->stepCount, stepsBefore + 5);
    EXPECT_EQ(heard, 16);
}

TEST_F(Engine, MissingWidgetFailsByName)
{
    // The death test runs its statement in a child process and matches the name against what that
    // process prints as it dies.
    EXPECT_DEATH(Node::create<NeedsTotal>(show("Item {}")), "lblTotal");
}

TEST_F(Engine, RoutineWaitsExactlyOnTheClock)
{
    bool finished = false;
    probe()->start(outer([] {}, &finished));
    // Two waits of one second are 80 frames. Still waiting after 79 and done after 80 shows that
    // no frame is lost or added between the waits, or on the way back from inner to outer.
    frames(79);
    EXPECT_FALSE(finished);
    frames(1);
    EXPECT_TRUE(finished);
}

// Three ways for a node to go: by its own destroy, by a plain delete, and along with its parent.
const std::function<void(Node*)> endings[] = {
    [](Node* node) { node->destroy(); },
    [](Node* node) { delete node; },
    [](Node* node) { delete node->parentItem(); },
};

TEST_F(Engine, RoutineAndTweenEndWithTheirOwnerInMidWait)
{
    for (const auto& end : endings) {
        Node* node = probe();
        bool called = false;
        // One flag serves both the callback after a second and the end of the routine. The owner
        // goes at half a second, so neither may set it, though the wait afterwards is long enough
        // for both.
        node->start(outer([&] { called = true; }, &called));
        tween::fadeTo(node, 0, 1).onComplete([&] { called = true; });
        wait(0.5);
        end(node);
        wait(2);
        EXPECT_FALSE(called);
    }
}

TEST_F(Engine, CallbacksMayDestroyTheirOwnOwner)
{
    for (const auto& end : endings) {
        bool finished = false;
        Node* byRoutine = probe();
        // The callback runs inside the routine that belongs to the node being ended. The coroutine
        // must survive until it next suspends, and its second wait must never finish.
        byRoutine->start(outer([&] { end(byRoutine); }, &finished));
        Node* byUpdate = probe();
        tween::scaleTo(byUpdate, 2, 1).onUpdate([&] { end(byUpdate); }).onComplete([&] { finished = true; });
        Node* byCompletion = probe();
        tween::scaleTo(byCompletion, 2, 1).onComplete([&] { end(byCompletion); });
        // Due on the same frame as the tween above, whose completion has just ended the target; it
        // must be dropped although its time has come.
        tween::fadeTo(byCompletion, 0, 1).onComplete([&] { finished = true; });
        wait(3);
        EXPECT_FALSE(finished);
    }
}

// A value from outside is taken between frames, and the wait after it still lasts a frame.
TEST_F(Engine, RoutineGoesOnAsSoonAsItsFutureIsResolved)
{
    // Handles Qt's waiting events and proves that no frame ran meanwhile, so whatever changed was
    // brought about by events alone.
    const auto eventsOnly = [] {
        const qint64 frame = Clock::Instance().frameCount();
        QCoreApplication::processEvents();
        EXPECT_EQ(Clock::Instance().frameCount(), frame);
    };
    for (const bool isResolvedFirst : {false, true}) {
        SCOPED_TRACE(isResolvedFirst);
        const Future<int> value;
        QList<int> taken;
        bool finished = false;
        if (isResolvedFirst)
            value.resolve(7);
        probe()->start(takeThenWaitAFrame(value, &taken, &finished));
        eventsOnly();
        EXPECT_EQ(taken, isResolvedFirst ? QList<int>{7} : QList<int>{});
        value.resolve(7);
        // A future keeps its first value: 8 is ignored, and so is the second 7 where the value was
        // resolved beforehand.
        value.resolve(8);
        eventsOnly();
        EXPECT_EQ(taken, QList<int>{7});
        EXPECT_FALSE(finished);
        frames(1);
        EXPECT_TRUE(finished);
    }

    // Taken by a frame before the wake-up comes: the wake-up must not end the next wait.
    const Future<int> value;
    QList<int> taken;
    bool finished = false;
    probe()->start(takeThenWaitAFrame(value, &taken, &finished));
    value.resolve(7);
    // Runs a frame directly, before Qt can deliver the wake-up posted by resolve. The routine
    // takes 7 in that frame and begins to wait for the next one; the late wake-up handled below
    // must not count as that frame.
    Clock::Instance().advance();
    EXPECT_EQ(taken, QList<int>{7});
    eventsOnly();
    EXPECT_FALSE(finished);
    frames(1);
    EXPECT_TRUE(finished);
}

// A chain of values between frames: each routine goes on in a call of its own, never inside the one that woke it.
TEST_F(Engine, AWokenRoutineNeverRunsInsideAnother)
{
    const Future<int> first, second;
    QStringList events;
    // Started first, so that it is already waiting on second when the relay resolves it.
    probe()->start(takeLast(second, &events));
    probe()->start(relay(first, second, &events));
    first.resolve(1);
    const qint64 frame = Clock::Instance().frameCount();
    for (int call = 0; call < 3; ++call)
        QCoreApplication::processEvents();
    EXPECT_EQ(Clock::Instance().frameCount(), frame);
    // Had resolve run the waiting routine on the spot, "last took 2" would stand before "handed
    // on".
    EXPECT_EQ(events, QStringList({"took 1", "handed on", "last took 2"}));
}

TEST_F(Engine, HidingEndsRoutinesButNotTweens)
{
    Node* node = probe();
    bool finished = false;
    node->start(outer([] {}, &finished));
    tween::fadeTo(node, 0.5, 1);
    // Shown again at once, with no frame between, yet the routine is already over; the tween runs
    // on to 0.5.
    node->setVisible(false);
    node->setVisible(true);
    wait(3);
    EXPECT_FALSE(finished);
    EXPECT_EQ(node->opacity(), 0.5);
}

TEST_F(Engine, IntegerTweenEndsExactly)
{
    qint64 shown = 0;
    // The span from -5 to the largest qint64 does not fit a qint64, and a double cannot hold the
    // end value exactly. The last step therefore has to give the end itself, not a computed value.
    tween::integer(probe(), -5, 9223372036854775807, 1, [&](qint64 value) { shown = value; });
    wait(1);
    EXPECT_EQ(shown, 9223372036854775807);

    // A count of fewer units than frames applies each value once.
    QList<qint64> applied;
    // Forty frames share four values, so the callback must be left out while the value stays the
    // same. Waiting 1.1 seconds also shows that 3 is not repeated after the end.
    tween::integer(probe(), 0, 3, 1, [&](qint64 value) { applied << value; });
    wait(1.1);
    EXPECT_EQ(applied, QList<qint64>({0, 1, 2, 3}));
}

TEST_F(Engine, PositionsAreFromTheCentreWithYUpEvenWhenAnchored)
{
    QQuickItem* item = show("Item { anchors.right: parent.right; width: 80; height: 20 }");
    // The numbers fit a canvas of 1280 by 720. The item's centre is 40 left of the right edge, 640
    // - 40 = 600, and 10 below the top, 360 - 10 = 350.
    EXPECT_EQ(localPosition(item), QPointF(600, 350));
    tween::moveTo(item, {-100, 200}, 1);
    wait(1);
    // (40, 10) is the item's own centre; (-100, 200) from the middle, with y up, is 640 - 100 =
    // 540 and 360 - 200 = 160 in the scene. The right anchor must not pull it back.
    EXPECT_EQ(item->mapToScene({40, 10}), QPointF(540, 160));
}

TEST_F(Engine, AnUnfollowedMoveAndTurnAreDrawnAsQtsOwn)
{
    // A sprite moved and turned by Qt's setters, then back, then past them, apart and at once, drawn after each: the
    // window is told of each write past the setters as of theirs, after a drawing too.
    QQuickItem* sprites = show("Item { anchors.fill: parent; Rectangle { width: 40; height: 20; color: 'gold' } }");
    QQuickItem* sprite = sprites->childItems().constFirst();
    QQuickWindow* window = Stage::Instance().canvas()->window();
    const QImage before = window->grabWindow();
    // A move alone, a turn alone, both.
    const std::pair<QPointF, double> writes[] = {{{100, 50}, 0}, {{0, 0}, 30}, {{310.5, 200.25}, -75}};
    for (const auto& [position, degrees] : writes) {
        sprite->setPosition(position);
        sprite->setRotation(degrees);
        const QImage bySetters = window->grabWindow();
        sprite->setPosition({});
        sprite->setRotation(0);
        // Drawing here also uses up the marks left by the setters. Without it they would redraw
        // the sprite below even if an unfollowed write had told the window nothing.
        EXPECT_EQ(window->grabWindow(), before);
        moveUnfollowed(sprite, position);
        turnUnfollowed(sprite, degrees);
        EXPECT_EQ(window->grabWindow(), bySetters) << position.x() << ", " << position.y() << " at " << degrees;
        // Qt's getters have to agree as well, not just the picture.
        EXPECT_EQ(sprite->position(), position);
        EXPECT_EQ(sprite->rotation(), degrees);
        // And both in one write.
        moveUnfollowed(sprite, {});
        turnUnfollowed(sprite, 0);
        EXPECT_EQ(window->grabWindow(), before);
        moveAndTurnUnfollowed(sprite, position, degrees);
        EXPECT_EQ(window->grabWindow(), bySetters) << "at once: " << position.x() << ", " << position.y();
    }
}

TEST_F(Engine, AnUnfollowedMoveStillTellsAChildThatWatchesTheViewport)
{
    // A clipped child that watches the viewport marks its clip again at each move above it, as Qt's setters make it.
    QQuickItem* sprite = show("Item { width: 40; height: 40; Item { clip: true; width: 20; height: 20 } }");
    QQuickItem* watching = sprite->childItems().constFirst();
    watching->setFlag(QQuickItem::ItemObservesViewport);
    const auto clipMarked = [watching] {
        // Reads Qt's private dirty flags, which drawing the window clears again.
        return bool(QQuickItemPrivate::get(watching)->dirtyAttributes & QQuickItemPrivate::Clip);
    };
    QQuickWindow* window = Stage::Instance().canvas()->window();
    window->grabWindow();
    // Proves that the drawing cleared the mark, so that the one expected below can come only from
    // the move.
    ASSERT_FALSE(clipMarked());
    moveUnfollowed(sprite, {30, 10});
    EXPECT_TRUE(clipMarked());
    window->grabWindow();
    ASSERT_FALSE(clipMarked());
    moveAndTurnUnfollowed(sprite, {0, 0}, 20);
    EXPECT_TRUE(clipMarked());
}

TEST_F(Engine, AnUnfollowedScaleAndShowingAreDrawnAsQtsOwn)
{
    QQuickItem* sprites = show("Item { anchors.fill: parent\n"
                               "  Rectangle { x: 200; y: 100; width: 40; height: 20; color: 'gold' } }");
    QQuickItem* sprite = sprites->childItems().at(0);
    QQuickWindow* window = Stage::Instance().canvas()->window();
    const QImage before = window->grabWindow();
    // Qt's setters make the reference pictures first, and the sprite is then put back and compared
    // with before, so both ways start from the same state.
    sprite->setScale(1.75);
    const QImage scaled = window->grabWindow();
    sprite->setScale(1);
    sprite->setVisible(false);
    const QImage hidden = window->grabWindow();
    sprite->setVisible(true);
    EXPECT_EQ(window->grabWindow(), before);

    scaleUnfollowed(sprite, 1.75);
    EXPECT_EQ(window->grabWindow(), scaled);
    scaleUnfollowed(sprite, 1);
    showUnfollowed(sprite, false);
    EXPECT_EQ(window->grabWindow(), hidden);
    EXPECT_FALSE(sprite->isVisible());
    showUnfollowed(sprite, true);
    EXPECT_EQ(window->grabWindow(), before);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(Engine, AnUnfollowedFadeAndTurnOfAnItemWhoseChildFillsItAreDrawnAsQtsOwn)
{
    // A picture whose child fills it, so that the child's anchors listen to its size but not to its place or turn.
    QQuickItem* sprites = show("Item { anchors.fill: parent\n"
                               "  Item { x: 300; y: 200; width: 60; height: 30\n"
                               "    Rectangle { anchors.fill: parent; color: 'gold' } } }");
    QQuickItem* sprite = sprites->childItems().constFirst();
    QQuickWindow* window = Stage::Instance().canvas()->window();
    const QImage before = window->grabWindow();
    sprite->setOpacity(0.4);
    sprite->setRotation(-35);
    const QImage bySetters = window->grabWindow();
    sprite->setOpacity(1);
    sprite->setRotation(0);
    EXPECT_EQ(window->grabWindow(), before);
    fadeUnfollowed(sprite, 0.4);
    turnUnfollowed(sprite, -35);
    EXPECT_EQ(window->grabWindow(), bySetters);
    EXPECT_EQ(sprite->opacity(), 0.4);
    EXPECT_EQ(sprite->rotation(), -35);
    // Bounded as Qt bounds it.
    fadeUnfollowed(sprite, 3);
    EXPECT_EQ(sprite->opacity(), 1);
    turnUnfollowed(sprite, 0);
    EXPECT_EQ(window->grabWindow(), before);
}

TEST_F(Engine, PoolReusesNodesAndUndoesTheirTweens)
{
    QQuickItem* parent = show("Item {}");
    Pool<Label> pool("label");
    Label* first = pool.spawn(parent);
    tween::fadeTo(first, 0, 1);
    wait(0.5);
    pool.despawn(first);
    // The same node comes back, at full opacity. The wait after it passes the time at which the
    // old fade would have reached 0, so a tween merely forgotten and not ended would show.
    EXPECT_EQ(pool.spawn(parent), first);
    wait(1);
    EXPECT_EQ(first->opacity(), 1);
    Label* other = pool.spawn(parent);
    EXPECT_NE(other, first);

    // A spawn may ask for an idle node like the one that it needs, and takes the one idle the longest where none is.
    Label* second = pool.spawn(parent);
    Label* third = pool.spawn(parent);
    first->setText("a");
    second->setText("b");
    third->setText("c");
    pool.despawn(first);
    pool.despawn(second);
    pool.despawn(third);
    const auto reads = [](const QString& text) { return [text](const Label& label) { return label.text() == text; }; };
    // second is chosen by its text although first has been idle longer. The next call finds no "b"
    // left and falls back to first, idle the longest.
    EXPECT_EQ(pool.spawnLike(parent, reads("b")), second);
    EXPECT_EQ(parent->childItems().constLast(), second) << "in front of its siblings";
    EXPECT_EQ(pool.spawnLike(parent, reads("b")), first);
    // Listed in the order of their latest spawn, not the order in which they were made.
    EXPECT_EQ(pool.spawned(), QList<Label*>({other, second, first}));
}

TEST_F(Engine, APoolMadeAheadSpawnsWithoutMakingMore)
{
    QQuickItem* parent = show("Item {}");
    Pool<Label> pool("label");
    Label* spawned = pool.spawn(parent);
    // Three is a total that includes nodes already out: one is spawned, so two more are made,
    // hidden.
    pool.reserve(parent, 3);
    const QList<QQuickItem*> made = parent->childItems();
    ASSERT_EQ(made.size(), 3) << "the spawned one counts";
    EXPECT_TRUE(
        std::ranges::none_of(made, [spawned](QQuickItem* item) { return item != spawned && item->isVisible(); }));
    EXPECT_TRUE(pool.spawn(parent)->isVisible());
    pool.spawn(parent);
    EXPECT_EQ(parent->childItems(), made);
    EXPECT_EQ(pool.spawnedCount(), 3);
    pool.spawn(parent);
    EXPECT_EQ(parent->childItems().size(), 4) << "beyond it the pool grows as before";
}

TEST_F(Engine, APoolThatKeepsItsIdleNodesShownLeavesTheirShowingToThem)
{
    QQuickItem* parent = show("Item {}");
    Pool<Label> pool("label");
    QList<Label*> blanked;
    // The callback gets each node that goes idle, those made ahead included, and has to blank it,
    // since the pool no longer hides it.
    pool.keepIdleShown([&blanked](Label* idle) { blanked.append(idle); });
    pool.reserve(parent, 2);
    EXPECT_TRUE(std::ranges::all_of(parent->childItems(), &QQuickItem::isVisible)) << "made ahead, shown";
    EXPECT_EQ(blanked.size(), 2) << "and made to show nothing";
    blanked.clear();
    Label* label = pool.spawn(parent);
    pool.despawn(label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(blanked, QList<Label*>{label}) << "made to show nothing";
    label->setVisible(false);
    EXPECT_EQ(pool.spawn(parent), label);
    EXPECT_FALSE(label->isVisible()) << "what its owner hid stays hidden";
    Label* other = pool.spawn(parent);
    pool.despawnAll();
    // One from the earlier despawn and two from despawnAll; mid(1) below skips the earlier one.
    EXPECT_EQ(blanked.size(), 3);
    EXPECT_TRUE(blanked.mid(1).contains(label) && blanked.mid(1).contains(other)) << "each despawned blanked";
}

TEST_F(Engine, ADespawnEndsTheTweensInsideTheNodeAndNoOthers)
{
    QQuickItem* parent = show("Item {}");
    QQuickItem* beside = show("Item {}");
    Pool<Label> pool("label");
    Label* label = pool.spawn(parent);
    ASSERT_FALSE(label->childItems().isEmpty());
    // The tween is on a child and not on the pooled node itself, so a despawn has to look through
    // the whole tree under the node.
    QQuickItem* inside = label->childItems().first();
    const Tween ofInside = tween::fadeTo(inside, 0, 1);
    const Tween ofBeside = tween::fadeTo(beside, 0, 1);
    pool.despawn(label);
    EXPECT_FALSE(ofInside.isRunning());
    EXPECT_TRUE(ofBeside.isRunning());
    // Once all its tweens are over and gone, a later one inside it ends with the next despawn all the same.
    EXPECT_EQ(pool.spawn(parent), label);
    // Long enough for the fade beside to end too, so that no tween at all is left when the later
    // one is made.
    wait(1.5);
    const Tween later = tween::fadeTo(inside, 1, 1);
    pool.despawn(label);
    EXPECT_FALSE(later.isRunning());
}

TEST_F(Engine, PathTweenKeepsAnEvenSpeedAndFacesWhereItGoes)
{
    QQuickItem* item = show("Item { anchors.centerIn: parent; width: 10; height: 10 }");
    // A short span and a long one: by the curve's own measure the first would be walked ten times as slowly.
    tween::path(item, {{0, 0}, {30, 30}, {330, 30}}, 2);
    EXPECT_EQ(localPosition(item), QPointF(0, 0)) << "it starts on the first point";
    // The way walked in each quarter of a second, measured frame by frame.
    QList<double> steps;
    // Eight rounds of ten frames are 80 frames, the full two seconds of the path. The short span
    // is about 42 long and the long one 300, so equal steps mean that speed follows length and not
    // the number of points.
    for (QPointF last = localPosition(item); steps.size() < 8;) {
        double walked = 0;
        for (int frame = 0; frame < 10; ++frame) {
            frames(1);
            walked += QLineF(last, localPosition(item)).length();
            last = localPosition(item);
        }
        steps.append(walked);
    }
    for (double step : steps)
        EXPECT_NEAR(step, steps.last(), steps.last() * 0.15) << steps.size();
    EXPECT_EQ(localPosition(item), QPointF(330, 30));
    EXPECT_NEAR(angleOf(item), 0, 1) << "facing along the last span";

    tween::path(item, {{0, 0}, {0, -100}}, 1);
    wait(0.5);
    EXPECT_NEAR(localPosition(item).y(), -50, 1);
    // Straight down may be reported as -90 or 270; adding 360 before the remainder makes both 270.
    EXPECT_NEAR(std::fmod(angleOf(item) + 360, 360), 270, 0.5) << "facing down";
}

TEST_F(Engine, EachTargetHasItsOwnTimeScaleAndPause)
{
    QQuickItem* slowed = show("Item { anchors.centerIn: parent }");
    QQuickItem* other = show("Item { anchors.centerIn: parent }");
    tween::setTimeScale(slowed, 0.5);
    tween::moveXTo(slowed, 100, 2).ease(Ease::Linear);
    tween::moveXTo(other, 100, 2).ease(Ease::Linear);
    wait(1);
    // Linear easing makes the place show the time passed: one second at half pace is a quarter of
    // two seconds, so 25, while the other item is at 50.
    EXPECT_NEAR(localPosition(slowed).x(), 25, 0.5);
    EXPECT_NEAR(localPosition(other).x(), 50, 0.5);

    tween::setPaused(slowed, true);
    wait(3);
    EXPECT_NEAR(localPosition(slowed).x(), 25, 0.5) << "held where it was";
    // A paused tween still counts as running, so code that waits for it to end goes on waiting.
    EXPECT_TRUE(tween::isTweening(slowed));
    tween::setPaused(slowed, false);
    tween::setTimeScale(slowed, 1);
    // Three quarters of two seconds are left, 1.5 at the usual pace, which ends exactly on 100.
    wait(1.5);
    EXPECT_EQ(localPosition(slowed).x(), 100) << "and on from there";

    // A pool hands out its nodes at the usual pace again.
    Pool<Label> pool("label");
    Label* label = pool.spawn(show("Item {}"));
    tween::setPaused(label, true);
    pool.despawn(label);
    EXPECT_FALSE(tween::isPaused(pool.spawn(label->parentItem())));
}

// A time scale set while the target's tweens run, here from a callback in the midst of a frame, holds for them at
// once and for a tween made on the target afterwards.
TEST_F(Engine, ATimeScaleSetMidwayHoldsForTheRunningTweensAndLaterOnes)
{
    QQuickItem* item = show("Item { anchors.centerIn: parent }");
    tween::fadeTo(show("Item {}"), 0, 1); // ends on the same frame, before the callback below
    tween::moveXTo(item, 100, 2).ease(Ease::Linear);
    // Fires after one second, with the item at 50. The next second runs at half pace, which adds
    // 25 to the move and takes the new one-second fade only to 0.5.
    tween::value(item, 0, 1, 1, [](double) {}).onComplete([item] {
        tween::setTimeScale(item, 0.5);
        tween::fadeTo(item, 0, 1).ease(Ease::Linear);
    });
    wait(1);
    EXPECT_NEAR(localPosition(item).x(), 50, 0.5);
    wait(1);
    EXPECT_NEAR(localPosition(item).x(), 75, 0.5);
    EXPECT_NEAR(item->opacity(), 0.5, 0.01);
}

TEST_F(Engine, LabelsNeverReadOutsideTextAsMarkup)
{
    auto* label = show<Label>("Label { objectName: 'name' }");
    label->setText("<b>x</b>");
    EXPECT_EQ(textOf("name"), "<b>x</b>");
    label->setMarkup("<color=red>{0}</color> won {1}", "<i>{1}", 5);
    // Values are put in as plain text and not searched again: the {1} and the <i> within the first
    // value stay as written, while the template's own tag is taken as markup.
    EXPECT_EQ(textOf("name"), "<i>{1} won 5");
}

TEST_F(Engine, AHiddenLabelIsLaidOutWhenShownInTheFormatOfItsText)
{
    auto* label = show<QQuickItem>("Item { Label { objectName: 'name'; text: 'first' } }")->findChild<Label*>();
    ASSERT_TRUE(label);
    const QList<QQuickItem*> children = label->childItems();
    // Finds the inner Qt text item by class name, so that laidOut reads what Qt was really given
    // and not what the label remembers.
    const auto found = std::ranges::find_if(children, [](QQuickItem* item) { return item->inherits("QQuickText"); });
    ASSERT_NE(found, children.end());
    const auto laidOut = [line = *found] { return line->property("text").toString(); };
    label->parentItem()->setVisible(false);
    label->setText("second");
    EXPECT_EQ(laidOut(), "first") << "nothing laid out while hidden";
    label->setMarkup("<b>{0}</b>", "<i>");
    // The old plain text is emptied before the format changes; left in place, it would be read as
    // markup while the label is still hidden.
    EXPECT_EQ(laidOut(), "") << "plain text is never laid out as markup";
    label->parentItem()->setVisible(true);
    EXPECT_EQ(textOf("name"), "<i>");
    // Going back from markup to plain text while shown has to switch the format too.
    label->setText("third");
    EXPECT_EQ(textOf("name"), "third");
}

} // namespace

/*
 * Exercises the lists: the pooled one, the drop-down and the long one that makes rows only for
 * what is in view. Each test opens a small screen with one list of strings, fills it, and then
 * drags, taps or waits. The screen notes every click as item@index, which shows both the row that
 * was hit and the place it believes it has. Many steps come on purpose in the middle of an
 * animation or a pending reply, so the waits between them are part of the test.
 */
#include "controllers/api_base_controller.h"
#include "engine/text_format.h"
#include "network/common.h"
#include "support/kit_test.h"
#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"

namespace {

// Leaves out the upper end: numbers(0, 3) gives "0", "1" and "2".
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int i = from; i < to; ++i)
        texts << QString::number(i);
    return texts;
}

template <class List>
struct ListScreen : ViewBase {
    // Bound by object name, so the layout given to open has to call its list "list".
    TypedList<List, QString, DropDownItemView> list{this, "list"};
    CollectionApiBase<"top", 9, EmptyRequest, QString> api{this};
    QStringList clicks;

    void AwakeView() override
    {
        list.itemClickCallback.add(this,
                                   [this](const QString& item, int i) { clicks << formatText("{0}@{1}", item, i); });
    }
};

struct Lists : KitTest {
    template <class List>
    ListScreen<List>& open(const QByteArray& type, const QByteArray& more = {})
    {
        return showInside<ListScreen<List>>(type + " { objectName: 'list'; y: 160; width: 400; height: 400; " + more +
                                            "}");
    }
};

TEST_F(Lists, AppendedRowsCountFromZeroButClicksCountFromTheTop)
{
    auto& screen = open<PooledList>("ListBox");
    QList<int> boundAs;
    screen.list.OnBindChildView.add(&screen, [&](auto*, const QString&, int index) { boundAs << index; });
    screen.list.add(numbers(0, 3));
    wait(1);
    screen.list.add(numbers(3, 5));
    // The second batch is bound from zero again, although its rows stand at 3 and 4.
    EXPECT_EQ(boundAs, QList({0, 1, 2, 0, 1}));
    EXPECT_EQ(screen.list.rowOf(2)->scale(), 1);
    // New rows grow in from nothing, while those already there are left as they are.
    EXPECT_EQ(screen.list.rowOf(3)->scale(), 0);
    wait(1);
    tap("choice:4");
    // The click gives the place in the whole list, not the 1 the row was bound with.
    EXPECT_EQ(screen.clicks, QStringList{"4@4"});
}

TEST_F(Lists, RowsAreReusedAndTheLatestOfOverlappingRepliesStays)
{
    auto& screen = open<PooledList>("ListBox");
    screen.list.add(numbers(0, 4));
    const QList<QQuickItem*> rows = screen.list->childs();
    wait(1);
    screen.list.replace(numbers(10, 14));
    wait(0.1);
    // Comes while the first replacement is still under way, and the list is then hidden before it
    // can finish. Neither may bring back the older items or leave extra rows.
    screen.list.replace(numbers(20, 22));
    screen.setVisible(false);
    wait(1);
    screen.setVisible(true);
    wait(1);
    EXPECT_EQ(screen.list.data(), numbers(20, 22));
    EXPECT_EQ(driver.texts().size(), 2);
    // The two rows left are among the first four; none was made anew.
    EXPECT_THAT(screen.list->childs(), testing::IsSubsetOf(rows));
    tap("choice:21");
    EXPECT_EQ(screen.clicks, QStringList{"21@1"});
}

TEST_F(Lists, ALoaderGoesThroughLoadingFailedEmptyAndFull)
{
    connectToSandbox();
    auto& screen = open<PooledList>("ListBox", "loadsOnShow: true; visible: false");
    screen.list.follow(screen.api);
    screen.list->OnLoadData.add(&screen, [&] { screen.api.sendRequest(); });
    const auto answerNext = [&](const QStringList& items) {
        sandbox.game.scriptNext("top", 9, [items](const sandbox::Call& call) { call.reply(items); });
    };

    // The first request gets no answer, so only the time limit can end the loading. The list
    // starts out hidden, which leaves time to script this before it loads.
    sandbox.game.scriptNext("top", 9, [](const sandbox::Call&) {});
    screen.list->setVisible(true);
    EXPECT_TRUE(isShown("listLoading"));
    waitFor("listFailed", 16);
    sandbox.game.failNext("top", 9, 1, "No");
    tap("retry");
    waitFor("listFailed", 1);
    answerNext({});
    tap("retry");
    waitFor("listEmpty", 1);

    answerNext({"a"});
    // Showing the list again loads it again.
    screen.setVisible(false);
    screen.setVisible(true);
    waitFor("choice:a", 1);
    EXPECT_FALSE(isShown("listEmpty"));
    // Hidden again at once, the list must end up empty and stay so, with nothing arriving later to
    // fill it.
    screen.list->Show({});
    screen.list->Hide({});
    wait(1);
    EXPECT_TRUE(screen.list.data().isEmpty());
    // The unanswered one, the refused one, the empty one and the one with an item.
    EXPECT_EQ(sandbox.game.requestCount("top", 9), 4);
}

TEST_F(Lists, ADropDownReopenedWhileClosingStaysOpen)
{
    auto& menu = open<DropDownList>("DropDownListLayout").list;
    menu.add(numbers(0, 3));
    wait(1);
    EXPECT_FALSE(menu->show);
    menu->ShowDropDown();
    // The flag turns only when the opening has finished.
    EXPECT_FALSE(menu->show);
    wait(0.3);
    EXPECT_TRUE(menu->show);
    menu->HideDropDown();
    wait(0.1);
    // The closing is under way; left to run out, it would shut the menu that was just asked to
    // open.
    menu->ShowDropDown();
    wait(1);
    EXPECT_TRUE(menu->show && isShown("choice:2"));
    menu->HideDropDown();
    wait(0.4);
    EXPECT_FALSE(menu->show || menu->isActive());
}

TEST_F(Lists, ALongListKeepsAScreenfulAndATapAfterAFlingHitsTheRowUnderTheFinger)
{
    auto& screen = open<VirtualList>("LongListBox");
    auto& list = screen.list;
    list.add(numbers(0, 100'000));
    wait(1);
    for (const double distance : {-300, -300, 300}) {
        drag("list", 0, distance);
        const int released = list->position();
        // The first two flings are left to come to rest, but the third gets only half a second, so
        // that the tap below comes soon after it.
        wait(distance < 0 ? 2 : 0.5);
        EXPECT_NE(list->position(), released);
        // A row and its gap take 72, so a height of 400 shows at most seven rows, some in part;
        // the limit leaves room for two spare ones.
        EXPECT_LE(driver.find("rows")->childItems().size(), 9);
    }
    // A drag must neither click the row it began on nor leave it pressed.
    EXPECT_TRUE(screen.clicks.isEmpty());
    for (const Control* row : list->findChildren<DropDownItemView*>())
        EXPECT_FALSE(row->isPressed());

    // With its lower edge below 100 and a height of 64, the row begins below 36 and is clear of
    // the list's upper edge.
    const auto under =
        std::ranges::find_if(list->childs(), [](QQuickItem* row) { return row->y() + row->height() > 100; });
    const QString item = static_cast<DropDownItemView*>(*under)->text();
    tap("choice:" + item);
    // In this list the text of an item is its index, so both halves must agree.
    EXPECT_EQ(screen.clicks, QStringList{item + "@" + item});
    const int stopped = list->position();
    wait(1);
    // The tap has stopped the list for good; the fling does not go on after it.
    EXPECT_EQ(list->position(), stopped);

    list->jumpToEnd();
    drag("list", 0, -200);
    wait(1);
    // Dragged beyond its end, the list comes back to where the last row, 64 high, rests on the
    // lower edge.
    EXPECT_NEAR(list.rowOf(99'999)->y(), 400 - 64, 0.1);
}

TEST_F(Lists, ALongListSnapsBackAndScrollsNoFurtherThanItsItems)
{
    auto& list = open<VirtualList>("LongListBox").list;
    list.add(numbers(0, 3));
    list.add(numbers(3, 5));
    EXPECT_EQ(list->childs().size(), 5);
    for (const double distance : {200, -200}) {
        drag("list", 0, distance);
        // Five rows take 5 * 64 + 4 * 8 = 352 of the 400, so there is nowhere to scroll. The list
        // gives way a little, much less than the 200 dragged, and springs back.
        EXPECT_THAT(std::abs(list.rowOf(0)->y()), testing::AllOf(testing::Gt(20), testing::Le(60)));
        wait(0.3);
        EXPECT_NEAR(list.rowOf(0)->y(), 0, 0.1);
        EXPECT_FALSE(list.rowOf(2)->isPressed());
    }
    // Has no effect, for the same reason.
    list->scrollToPosition(1);
    wait(1);
    EXPECT_EQ(list->position(), 0);

    list.add(numbers(5, 20));
    list->scrollToPosition(2);
    // Asked for while the first scroll is under way, this one is ignored.
    list->scrollToPosition(15);
    wait(0.3);
    EXPECT_EQ(list->position(), 2);
    EXPECT_NEAR(list.rowOf(2)->y(), 0, 0.1);
    list->DespawnAll();
    list.add("only");
    // The scroll offset of the old items must not carry over to the new one.
    EXPECT_EQ(list.rowOf(0)->y(), 0);
}

TEST_F(Lists, AMotionOfNothingOrOfNoNumberMovesNoRow)
{
    auto& list = open<VirtualList>("LongListBox").list;
    list.add(numbers(0, 100));
    wait(0.5);
    const auto pointer = [&](QEvent::Type type, double y) {
        const QPointF at = list->mapToScene({200, y});
        QMouseEvent event(type, list->mapFromScene(at), at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        // Sent to the list itself, past the window, so that positions that are no numbers reach
        // its handler.
        QCoreApplication::sendEvent(list.get(), &event);
    };
    // Where the rows are, and that the first of them shows the item at position().
    const auto place = [&] {
        EXPECT_EQ(list.rowOf(list->position())->text(), QString::number(list->position()));
        // Gives how far the rows are shifted, whichever row is on top: shifted by -80, row 1 lies
        // at -8, and -8 - 72 is -80 again.
        return list.rowOf(list->position())->y() - 72 * list->position(); // rows of 64 and spacing of 8
    };

    pointer(QEvent::MouseButtonPress, 300);
    pointer(QEvent::MouseMove, 280);
    EXPECT_EQ(place(), 0) << "the move that starts a drag moves nothing";
    // Counted from 280, where the drag began: 200 gives -80, 100 gives -180 and -50 gives -330.
    // The three that are no finite numbers must leave the rows in place and not spoil the
    // reckoning of the moves after them.
    const std::pair<double, double> moves[] = {{200, -80}, {qQNaN(), -80}, {qInf(), -80}, {-qInf(), -80},
                                               {200, -80}, {100, -180},    {-50, -330}};
    for (const auto& [y, expected] : moves) {
        pointer(QEvent::MouseMove, y);
        EXPECT_NEAR(place(), expected, 0.1) << "to " << y;
    }
    pointer(QEvent::MouseButtonRelease, -50);
    wait(3);
    const double settled = place();
    // A wheel event with no distance in it, sent once the list has come to rest.
    QWheelEvent still({200, 200}, {200, 200}, {}, {}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.get(), &still);
    EXPECT_EQ(place(), settled);
}

} // namespace

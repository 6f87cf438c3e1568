/*
 * Drives the widgets the way a player does: each test shows a QML snippet, presses, taps or drags
 * in it, and lets time pass with wait(). Callbacks made by note() append words to one shared list,
 * and takeEvents() joins and empties it, so a single string comparison checks which callbacks ran,
 * how often, with what values and in what order. Many waits stop just before or just after the end
 * of an animation, so a changed duration shows up here. Steps within a test build on the state
 * left by earlier ones and cannot be reordered freely.
 */
#include "config/server_configs.h"
#include "support/kit_test.h"
#include "ui/labels/countdown.h"
#include "ui/labels/tween_label_view.h"
#include "ui/labels/ui_text_currency.h"
#include "ui/motion/movers.h"
#include "ui/views/base_content_view.h"
#include "ui/views/panel_view.h"
#include "ui/views/sub_panel.h"
#include "ui/views/tab_button_manager.h"
#include "ui/widgets/card_view.h"
#include "ui/widgets/hold_buttons.h"
#include "ui/widgets/radio_button_group.h"
#include "ui/widgets/scroll_snap.h"
#include "ui/widgets/ui_dragable_button.h"
#include "ui/widgets/ui_toggle.h"

namespace {

struct Widgets : KitTest {
    // The time passes between press and release, so whatever a button does while held has happened
    // before the release arrives.
    void hold(const QString& name, double seconds)
    {
        driver.press(name);
        wait(seconds);
        driver.release();
    }

    // Builds a callback that takes any number of arguments and appends them to the word:
    // note("chosen") called with 1 records "chosen1", and called with nothing records "chosen". It
    // keeps a pointer to the fixture, so it must not run after the test has ended.
    auto note(const QString& what)
    {
        return [this, what](auto... values) { events << (what + ... + toText(values)); };
    }
    // Leaves the list empty, so each check sees only what happened since the one before it.
    QString takeEvents() { return std::exchange(events, {}).join(u' '); }

    QStringList events;
};

TEST_F(Widgets, TabsWaitForTheOldContentAndEndOnTheLatestChoice)
{
    auto* bar = show<TabButtonManager>(R"(TabButtonManager {
        Row { objectName: 'selectables'; Tab { objectName: 'a' } Tab { objectName: 'b' } Tab { objectName: 'c' } }
        Item { objectName: 'contents'; y: 100
            SimpleTranformView { objectName: 'first'; width: 99; height: 99 }
            Label { text: 'second' } Label { text: 'third' } Label { text: 'fourth' }
        }
    })");
    // Tab position and content index differ here: the third tab, position 2, opens content 3,
    // while content 2 has no tab leading to it.
    bar->dispatchIndexing = [](int position) { return position == 2 ? 3 : position; };
    bar->callback.add(bar, note("chosen"));
    bar->tabChangeAfterAnimation.add(bar, note("shown"));
    tap("a");
    EXPECT_TRUE(isShown("first") && findItem<Toggle>(bar, "a")->isOn());
    // Both choices come before the first content has had time to leave. Each is reported at once,
    // but only the latest is reported as shown, and "second" never stays on screen.
    bar->selectTab(1);
    bar->selectTab(2);
    EXPECT_EQ(takeEvents(), "chosen1 chosen3");
    wait(0.3);
    EXPECT_EQ(takeEvents(), "shown3");
    EXPECT_TRUE(sees("fourth") && !sees("second") && !isShown("first"));

    // Content 3 is already showing and 4 is past the end of the four contents, so both give null.
    // Content 0 is a real change and gives a view.
    EXPECT_EQ(bar->ShowContent(3), nullptr);
    EXPECT_EQ(bar->ShowContent(4), nullptr);
    EXPECT_NE(bar->ShowContent(0), nullptr);
    tap("c");
    wait(0.3);
    EXPECT_TRUE(sees("fourth"));

    // Drops whatever the tap on "c" reported, so that the next check is about Hide() alone.
    events.clear();
    bar->Hide(note("hidden"));
    // Hiding takes 0.4 s in all: at 0.375 s nothing has been reported yet, and 0.025 s later the
    // content is gone.
    wait(0.375);
    EXPECT_TRUE(events.isEmpty());
    wait(0.025);
    EXPECT_FALSE(sees("fourth"));
    // With no content to animate the callback comes without any wait, and so lands right after
    // "hidden".
    show<TabButtonManager>("TabButtonManager {}")->Hide(note("bare"));
    EXPECT_EQ(takeEvents(), "hidden bare");
}

TEST_F(Widgets, AContentPageCallsBackOnceBeforeItGoes)
{
    // The page is its own host, so the title it hands over can be read back from the same object.
    struct Page : BaseContentView, ContentHost {
        QString GetContentTitle() const override { return "Title"; }
        void OnMainContentChange(const QString& title) override { told = title; }
        QString told;
    };
    // The delay serves only as a flag: with the title layout the page is still active right after
    // the hide call, with a bare Item it has already gone.
    for (const auto& [layout, delay] : {std::pair("SubContentTitleViewLayout {}", 0.3), {"Item {}", 0}}) {
        auto& page = showInside<Page>(layout);
        page.ShowContentView(page);
        EXPECT_EQ(page.told, "Title");
        // Records the state at the moment of the call. "active" for both layouts means the
        // callback runs before the page is switched off, even when there is no animation.
        page.HideContentView(page, [&] { events << (page.isActive() ? "active" : "gone"); });
        EXPECT_EQ(page.isActive(), delay > 0);
        wait(1);
        EXPECT_EQ(takeEvents(), "active");
        EXPECT_FALSE(page.isActive());
    }
}

TEST_F(Widgets, SubPanelMembersComeFromTheLeftAndLeaveToTheRight)
{
    auto* panel = show<SubPanel>("SubPanel { Item { width: 200 } Item { width: 100 } }");
    QQuickItem* member = panel->childItems()[0];
    // The first member is 200 wide and starts 200 to the left of its place. IsShow() stays false
    // until the entrance is over, though the panel is already on its way in.
    EXPECT_EQ(offsetOf(member).x(), -200);
    EXPECT_FALSE(panel->IsShow());
    wait(0.35);
    EXPECT_TRUE(panel->IsShow() && offsetOf(member).isNull() && member->opacity() == 1);
    panel->Hide();
    wait(0.35);
    EXPECT_EQ(offsetOf(member).x(), 200);
    EXPECT_FALSE(panel->IsShow() || panel->isActive());
}

TEST_F(Widgets, GroupMovesStartOneAfterAnotherAndTheLastCallsBack)
{
    QQuickItem* row = show("Item { Item {} Item {} Item {} }");
    const QList<QQuickItem*> items = row->childItems();
    ViewBase::animateMoveYGroup(items, {100, 200, 300}, note("moved"));
    // At 0.05 s only the first item has set off. At 0.375 s the second has arrived but nothing is
    // reported, and at 0.4 s the third arrives and the single callback comes with it.
    wait(0.05);
    EXPECT_EQ(localPosition(items[1]).y(), 0);
    EXPECT_GT(localPosition(items[0]).y(), 0);
    wait(0.325);
    EXPECT_EQ(localPosition(items[1]).y(), 200);
    EXPECT_TRUE(events.isEmpty());
    wait(0.025);
    EXPECT_EQ(localPosition(items[2]).y(), 300);
    EXPECT_EQ(takeEvents(), "moved");
    // An empty group has no last item to wait for, so it calls back at once instead of never.
    ViewBase::animateMoveXGroup({}, {}, note("none"));
    EXPECT_EQ(takeEvents(), "none");

    // The buttons wait beyond the panel's edges; the last of the right ones calls back.
    auto* panel = show<PanelView>(R"(PanelView { width: 1000; height: 100
        Row { objectName: 'leftButtons'; Item { width: 100; height: 64 } Item { width: 100; height: 64 } }
        Row { objectName: 'rightButtons'; x: 900; Item { width: 100; height: 64 } } })");
    QQuickItem* lastLeft = findItem(panel, "leftButtons")->childItems()[1];
    QQuickItem* right = findItem(panel, "rightButtons")->childItems()[0];
    // The second left button sits at x 100 and is 100 wide, so an offset of -200 puts it at -100
    // to 0, just outside. The right one sits at 900 and moves by 100 to 1000, the panel's width.
    const QPointF outside[] = {offsetOf(lastLeft), offsetOf(right)};
    EXPECT_EQ(outside[0].x(), -200) << "its right edge on the panel's left one";
    EXPECT_EQ(outside[1].x(), 100);
    panel->Show(note("shown"));
    wait(0.3);
    EXPECT_EQ(takeEvents(), "shown");
    // "shown" arrives while the second left button is still moving, for another 0.05 s, so the
    // callback does not mean that both rows are in place.
    EXPECT_TRUE(offsetOf(right).isNull() && !offsetOf(lastLeft).isNull());
    wait(0.05);
    EXPECT_TRUE(offsetOf(lastLeft).isNull());
    panel->Hide(note("hidden"));
    wait(0.35);
    EXPECT_EQ(takeEvents(), "hidden");
    EXPECT_EQ(offsetOf(lastLeft), outside[0]);
    EXPECT_EQ(offsetOf(right), outside[1]);
}

TEST_F(Widgets, HeldButtons)
{
    auto* longPress = show<UILongPressButton>("UILongPressButton { objectName: 'long'; width: 64; height: 64 }");
    longPress->onClick.add(longPress, note("click"));
    longPress->onLongPress.add(longPress, note("long"));
    // 0.3 s is short enough to count as a click on release. 0.6 s fires the long press instead,
    // and its release adds no click.
    hold("long", 0.3);
    hold("long", 0.6);
    EXPECT_EQ(longPress->look(), UILongPressButton::LongPress);
    // Disabling the button in the middle of a press cancels it: neither the second that follows
    // nor the release adds an event.
    driver.press("long");
    longPress->SetEnableButton(false);
    wait(1);
    driver.release();
    EXPECT_EQ(takeEvents(), "click long");

    auto* repeating = show<UIPressButton>("UIPressButton { objectName: 'more'; width: 64; height: 64 }");
    const double start = Clock::Instance().time();
    // QString::number() gives six significant digits, which hides the rounding noise of the
    // clock's sums.
    repeating->onClick.add(repeating, [&] { events << QString::number(Clock::Instance().time() - start); });
    // The first click comes with the press, the next after 0.5 s, then one every 0.2 s up to 1.5 s
    // and every 0.1 s from there. The wait after the release shows that the repeating stops.
    hold("more", 1.75);
    wait(1);
    EXPECT_EQ(takeEvents(), "0 0.5 0.7 0.9 1.1 1.3 1.5 1.6 1.7");
}

TEST_F(Widgets, TogglesAndRadios)
{
    auto* root = show(R"(Column {
        ToggleButton { objectName: 'lone' }
        UIToggleGroup { objectName: 'group'; height: 64; width: 300
            Row { BetButtonLayout { objectName: 'low' } BetButtonLayout { objectName: 'high' } } }
        RadioButtonGroup { objectName: 'radio'; height: 72; width: 300
            Row { objectName: 'radios'; CheckableButton {} CheckableButton { objectName: 'second' } } }
    })");
    const auto isSelected = [&](const char* name) { return findItem<UIToggle>(root, name)->isSelected(); };
    findItem<RadioButtonGroup>(root, "radio")->OnCheckChange.add(root, note("radio"));
    // The toggle on its own goes on and off again with two taps. In a group a second tap on the
    // selected one leaves it on, and in the radio group it reports no second change, hence one
    // "radio1".
    for (const char* name : {"lone", "lone", "low", "high", "high", "second", "second"})
        tap(name);
    // The group has two toggles, 0 and 1, so 2 names none of them and must leave "high" selected.
    findItem<UIToggleGroup>(root, "group")->SelectedMe(2);
    EXPECT_TRUE(!isSelected("lone") && !isSelected("low") && isSelected("high"));
    EXPECT_EQ(takeEvents(), "radio1");
}

TEST_F(Widgets, DraggedThingsStayWithinReach)
{
    auto* group = show(R"(GroupDragHandler { anchors.centerIn: parent; width: 600; height: 600
        Item { anchors.centerIn: parent; width: 200; height: 200; DragHandler { objectName: 'one'; anchors.fill: parent } }
        Item { width: 100; height: 100; DragHandler { anchors.fill: parent } }
    })");
    // Fetched before the drag, since the drag changes the order of the children and index 0 would
    // then be the other window.
    QQuickItem* window = group->childItems()[0];
    drag("one", 500, 100);
    wait(0.2);
    // The 500 across is cut to 300, half of the group's width of 600, while the 100 in y passes
    // whole and reads as -100 in the local position.
    EXPECT_EQ(localPosition(window), QPointF(300, -100));
    // Last among the children means drawn over its siblings, and hiding and showing the group
    // keeps that order.
    EXPECT_EQ(group->childItems().last(), window);
    group->setVisible(false);
    group->setVisible(true);
    EXPECT_EQ(group->childItems().last(), window);

    auto* button =
        show<UIDragableButton>("UIDragableButton { objectName: 'bubble'; x: 100; y: 100; width: 80; height: 80 }");
    button->onClick.add(button, note("click"));
    drag("bubble", -130, 60);
    wait(0.3);
    // Once let go, the button travels on to the side and keeps the height it was dropped at. The
    // drag is no click: the one event comes from the tap.
    EXPECT_EQ(localPosition(button), QPointF(-600, 160));
    tap("bubble");
    EXPECT_EQ(takeEvents(), "click");
}

TEST_F(Widgets, FollowersKeepUpAndAllComeBackWhenShownAgain)
{
    auto* group = show(R"(ResetMoveableObj { width: 600; height: 300
        UIDragableButton { id: bubble; objectName: 'bubble'; width: 80; height: 80 }
        UIMoveTogether { objectName: 'badge'; leader: bubble; x: 60; Item { width: 20; height: 20 } }
        MoveObject { objectName: 'marker'; x: 300; width: 10; height: 10 }
    })");
    QQuickItem* bubble = findItem(group, "bubble");
    QQuickItem* badge = findItem(group, "badge");
    auto* marker = findItem<MoveObject>(group, "marker");
    const QPointF places[] = {localPosition(bubble), localPosition(badge), localPosition(marker)};
    drag("bubble", 100, 50);
    // Compares the distances moved, not the places, because the badge keeps its own distance from
    // its leader. The next check rules out that both simply stood still.
    EXPECT_EQ(localPosition(badge) - places[1], localPosition(bubble) - places[0]);
    EXPECT_NE(localPosition(bubble), places[0]);
    marker->moveToObject(bubble);
    wait(0.2);
    EXPECT_EQ(localPosition(marker), localPosition(bubble));

    group->setVisible(false);
    group->setVisible(true);
    EXPECT_EQ(localPosition(bubble), places[0]);
    EXPECT_EQ(localPosition(badge), places[1]);
    EXPECT_EQ(localPosition(marker), places[2]);
}

TEST_F(Widgets, CopiedTextReachesTheClipboardAndNotTheLog)
{
    show("Item { Label { id: code; text: '4711-0815' } CopyButton { y: 300; textObject: code } }");
    driver.press("copy");
    // The notice must appear while the button is still held, and be gone a second after the
    // release.
    waitForText("Copied to clipboard", 1);
    driver.release();
    wait(1);
    EXPECT_FALSE(sees("Copied"));
    EXPECT_EQ(device->clipboard, "4711-0815");
    EXPECT_FALSE(log().contains("4711"));
}

TEST_F(Widgets, Countdowns)
{
    struct View : Node {
        UITimer secondsLeft{this, "time"};
        UITimer minutesLeft{this, "time", {.isShowOnlySecond = false}};
        UIHoursTimer hoursLeft{this, "time"};
        TimeCountDownUpdater step{this, "time"};
    };
    auto& view = showInside<View>("Label { objectName: 'time' }");
    // All four timers write to the same label, so this one connection records the texts of each of
    // them.
    QObject::connect(view.step, &Label::textChanged, [&] { events << view.step->text(); });

    // Milliseconds: 2500 starts at 2, not 3, and the callback follows the text for zero.
    view.secondsLeft.SetTimer(2500, note("end"));
    wait(3);
    EXPECT_EQ(takeEvents(), "00:2 00:1 00:0 end");
    // 90'000'000 ms is 25 hours, and this form shows 01:00 with the whole day dropped, unlike the
    // hours timer further down.
    view.minutesLeft.SetTimer(90'000'000);
    view.minutesLeft.DisableTimer();
    // Nothing left to count writes the closing text without calling back. The next line counts in
    // seconds, 3725 being 01:02:05, and a suspension of 4000 s runs it out, the callback coming
    // before "late".
    view.hoursLeft.SetTimer(0, note("never"), "over");
    view.hoursLeft.SetTimer(3725, note("end"), "late");
    Clock::Instance().addSuspension(4000);
    wait(1);
    EXPECT_EQ(takeEvents(), "01:00 over 01:02:05 end late");
    view.hoursLeft.SetTimer(90'061, {}, "");
    view.hoursLeft.DisableTimer();
    EXPECT_EQ(takeEvents(), "25:01:01") << "a day and more keeps its hours";

    view.step.onUpdateTime.add(&view, note("tick"));
    view.step.StartCountDown(60'000);
    // Starting again replaces the first countdown, so no tick below 60 comes from it. The final
    // tick0 has no text before it because the label already reads "00".
    view.step.StartCountDown(1500);
    wait(5);
    EXPECT_EQ(takeEvents(), "60 tick60 01 tick1 00 tick0 tick0");
}

TEST_F(Widgets, WhatALabelOrPictureShowsReachesWhatDrawsIt)
{
    for (const char* type : {"Label", "CountingLabel", "Badge", "CountingBadge", "MoneyPill", "PotLabelLayout"}) {
        SCOPED_TRACE(type);
        auto* holder = show(QByteArray("import Portal.Hub\nItem { ") + type + " { objectName: 'shown'; text: '12' } }");
        auto* label = holder->findChild<Label*>("shown");
        ASSERT_TRUE(label);
        EXPECT_EQ(textOf("shown"), "12");
        label->setText("1.234");
        EXPECT_EQ(textOf("shown"), "1.234");
        holder->setVisible(false);
        label->setText("56");
        holder->setVisible(true);
        EXPECT_EQ(textOf("shown"), "56") << "the latest text, once shown again";
        // The next round uses the same object name, so this holder has to go before the name is
        // looked up again.
        delete holder;
    }

    // A badge is as wide as its caption and its margins, and round when that is less than its height.
    for (const char* type : {"Badge", "CountingBadge"}) {
        SCOPED_TRACE(type);
        auto* badge = show<Label>(QByteArray(type) + " { text: '5' }");
        frames(1);
        EXPECT_EQ(badge->implicitWidth(), badge->implicitHeight());
        badge->setText("12:34:56");
        frames(1);
        const auto* caption = badge->findChild<Label*>();
        ASSERT_TRUE(caption);
        EXPECT_GT(badge->implicitWidth(), badge->implicitHeight());
        // The caption's width is rounded up to a whole pixel before the margins, 20 together, are
        // added.
        EXPECT_EQ(badge->implicitWidth(), std::ceil(caption->implicitWidth()) + 20);
        delete badge;
    }

    auto* picture = show<Picture>("Picture { width: 40; height: 40; source: 'builtin/coin' }");
    const QQuickItem* image = picture->shownIn();
    ASSERT_TRUE(image);
    frames(1);
    const QUrl coin = picture->url();
    EXPECT_FALSE(coin.isEmpty());
    EXPECT_EQ(image->property("source").toUrl(), coin);
    picture->setSource("builtin/gem");
    frames(1);
    EXPECT_NE(picture->url(), coin);
    EXPECT_EQ(image->property("source").toUrl(), picture->url());
}

TEST_F(Widgets, LabelsCountDropAndFill)
{
    auto* pill = show<Label>("MoneyPill { text: '1.000.000' }");
    // The count is linear: halfway from 1.000.000 to 1.500.000 is 1.250.000. The next call takes
    // over from there, and half of the way down to 250.000 is 750.000.
    TweenLabelView::Tween(pill, 1'500'000, 1);
    wait(0.5);
    EXPECT_EQ(pill->text(), "1.250.000");
    TweenLabelView::Tween(pill, 250'000, 2);
    wait(1);
    EXPECT_EQ(pill->text(), "750.000");
    pill->setText("2.000");
    TweenLabelView::Tween(pill, 4'000, 1);
    wait(0.5);
    EXPECT_EQ(pill->text(), "3.000") << "from what another wrote in the count's place";
    // The count to 4.000 still has half a second to run, so a text that stays empty for two shows
    // that it was stopped as well.
    TweenLabelView::ClearValue(pill);
    wait(2);
    EXPECT_EQ(pill->text(), "");

    auto* dial = show<Label>("CountdownDial { text: '07' }");
    auto* tens = findItem<Picture>(dial, "digit0");
    wait(1);
    dial->setText("06");
    // Only the digit that changes fades in from nothing; the tens digit is 0 before and after and
    // stays fully visible. At 05 it has the red picture too, although it is still 0.
    EXPECT_EQ(tens->opacity(), 1);
    EXPECT_EQ(findItem(dial, "digit1")->opacity(), 0);
    dial->setText("05");
    EXPECT_EQ(tens->source(), "builtin/digits/red_0");

    EXPECT_EQ(UITextCurrency::fill("[GOLD] [Silver]"), "GEM Gom");
    // Without a known fee the placeholder stays as it is. This check has to come before the next
    // line creates the configuration.
    EXPECT_EQ(UITextCurrency::fillSmsFee("[SMSFee]"), "[SMSFee]");
    serverConfigs().WebConfig.emplace().smsFee = 1500;
    EXPECT_EQ(UITextCurrency::fillSmsFee("[SMSFee]"), "1.500");
}

TEST_F(Widgets, PagesTurnBySwipeByButtonAndByThemselves)
{
    auto* root = show(R"(UIPagingScrollView { FirstTutorial {
        ScrollSnapLayout { x: 300; width: 400; height: 200; Button {} Item {} Item {} }
        Button { objectName: 'next'; y: 300 } Button { objectName: 'finish'; y: 400 }
    } })");
    findItem<ScrollSnap>(root, "scrollSnap")->onPageChanged.add(root, note("page"));
    drag("scrollSnap", 150, 0);
    wait(0.5);
    drag("scrollSnap", -150, 0);
    // "finish" stays hidden through both swipes and takes the place of "next" once that is tapped.
    EXPECT_FALSE(isShown("finish"));
    tap("next");
    EXPECT_TRUE(isShown("finish") && !isShown("next"));
    wait(30);
    EXPECT_EQ(takeEvents(), "page1 page2 page1 page2 page0");
}

TEST_F(Widgets, ACardThatDoesNotExistShowsItsBack)
{
    initBundles();
    auto* card = show<CardView>("CardViewLayout {}");
    card->SetCardImage({3, 3});
    // The face arrives only after a while. Waiting for it also shows that the back, checked next,
    // is not just the picture the card began with.
    waitUntil([&] { return card->cardSprite->source() == "card/card_3_3"; });
    card->SetCardImage({14, 9});
    EXPECT_EQ(card->cardSprite->source(), "card/card_back");
}

} // namespace

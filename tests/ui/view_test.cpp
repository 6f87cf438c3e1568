/*
 * Checks how popups, scenes, pages, buttons and fields behave when driven as a player would drive
 * them, and that the test driver itself reports only what can be seen. Each test opens a client,
 * builds a small piece of QML and steps through frames or seconds. Many checks fall in the middle
 * of an animation, so the lengths of the waits are part of what is tested.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "support/client_test.h"
#include "ui/layers.h"
#include "ui/scene_manager.h"
#include "ui/theme_color.h"
#include "ui/views/tab_view.h"
#include "ui/views/ui_pop_up.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

struct Views : ClientTest {
    Views() { openClient(); }
};

TEST_F(Views, PopupEntersInItsStyleAndIgnoresHideMeanwhile)
{
    // The offset at which the panel starts in each style. isReverse flips the side it comes from,
    // and Scale leaves the panel in place, growing it to a scale of 1.
    const std::pair<QByteArray, QPointF> styles[] = {
        {"UIPopUp.MoveX", {-1500, 0}},
        {"UIPopUp.MoveX; isReverse: true", {1500, 0}},
        {"UIPopUp.MoveY", {0, 1500}},
        {"UIPopUp.Scale", {0, 0}},
    };
    for (const auto& [style, from] : styles) {
        auto* popup =
            show<UIPopUp>("UIPopUp { anchors.fill: parent; visible: false; tweenType: " + style + "; PopupFrame {} }");
        QQuickItem* panel = findItem(popup, "dialogPopup");
        popup->ShowDialog();
        EXPECT_EQ(localPosition(panel), from);
        // Called while the popup is still entering, so it must have no effect: 0.3 s later the
        // panel has arrived and the tap on close finds it open.
        popup->HideDialog();
        wait(0.3);
        EXPECT_EQ(localPosition(panel), QPointF());
        EXPECT_EQ(panel->scale(), 1);
        tap("close");
        // Closing is animated too, so the popup stays active right after the tap.
        EXPECT_TRUE(popup->isActive());
        wait(0.3);
        EXPECT_FALSE(popup->isActive());
    }
}

// A scene may be built while the one before it still shows; it stays out of sight, and lifeless, until it is loaded.
TEST_F(Views, ASceneBuiltAheadIsTheOneThatLoadsAndOnlyThenComesToLife)
{
    SceneManager::add<Label>("Ahead");
    SceneManager::add("Bare", [](QQuickItem* parent) { return Node::create<Node>(parent); });
    // Finds the scene by its shape: a hidden child of the scene layer with exactly one child of
    // its own. The QPointer turns null when the label is deleted, which the checks below rely on.
    const auto builtAhead = [] {
        for (QQuickItem* child : layerItem(Layer::Scene)->childItems()) {
            if (!child->isVisible() && child->childItems().size() == 1)
                return QPointer(qobject_cast<Label*>(child->childItems().first()));
        }
        return QPointer<Label>();
    };
    EXPECT_FALSE(SceneManager::buildAhead("Ahead")); // not compiled yet
    EXPECT_FALSE(SceneManager::buildAhead("Bare"));  // made by code, with no layout
    SceneManager::prepare("Ahead");
    // It compiles on Qt's loader thread, in its own time.
    for (const QDeadlineTimer patience(30'000); !SceneManager::buildAhead("Ahead"); QThread::msleep(1)) {
        ASSERT_FALSE(patience.hasExpired());
        QCoreApplication::processEvents();
    }
    const QPointer<Label> first = builtAhead();
    ASSERT_TRUE(first);
    // Asking again succeeds without building a second one, as the unchanged pointer shows.
    EXPECT_TRUE(SceneManager::buildAhead("Ahead"));
    EXPECT_EQ(builtAhead(), first); // built once
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->parentItem()->size(), layerItem(Layer::Scene)->size()); // laid out at the size it shows in

    SceneManager::load("Ahead");
    EXPECT_EQ(SceneManager::active(), first.data());
    EXPECT_TRUE(first->isActive());
    // The hidden scene became the active one, so nothing is left waiting.
    EXPECT_FALSE(builtAhead());

    // Built for a scene that does not come, it is thrown away.
    ASSERT_TRUE(SceneManager::buildAhead("Ahead"));
    const QPointer<Label> unused = builtAhead();
    SceneManager::load("Bare");
    frames(1);
    // Loading Bare gets rid of both the scene that was active and the one built but never shown.
    EXPECT_FALSE(unused);
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneManager::activeName(), "Bare");
}

TEST_F(Views, PagesRememberTheWayBack)
{
    auto* first = show<UIPage>("UIPage { Button { objectName: 'back' } }");
    auto* second = show<TabView>(R"(TabView { visible: false
        Button { objectName: 'back' }
        Row { y: 100; Tab { objectName: 'tab0' } Tab { objectName: 'tab1' } }
        Label { objectName: 'page0'; text: 'Zero' }
        Label { objectName: 'page1'; text: 'One'; visible: false }
    })");
    first->ShowPage();
    // No page came before this one, so there is nowhere to go back to.
    EXPECT_FALSE(isShown("back"));
    first->ShowOtherPage(second);
    tap("tab1");
    EXPECT_TRUE(sees("One") && !sees("Zero"));
    tap("back");
    EXPECT_TRUE(first->isActive() && !second->isActive());

    // Opened by ShowTab() and not from another page, the second page gets no back button, even
    // though it had one a moment ago.
    first->HidePage();
    second->ShowTab(0);
    EXPECT_TRUE(sees("Zero") && !isShown("back"));
}

TEST_F(Views, ButtonFiresOncePerBounceAndNotWhenDisabled)
{
    auto* button = show<UIButton>("Button { objectName: 'go'; text: 'Go' }");
    int clicks = 0;
    button->onClick.add(button, [&] { ++clicks; });
    // The second press comes three frames after the first, while the button still bounces. No
    // click has fired by the end of the loop, and two frames later there is one for both presses.
    for (int i = 0; i < 2; ++i) {
        driver.press("go");
        driver.release();
        frames(3);
    }
    EXPECT_EQ(clicks, 0);
    frames(2);
    EXPECT_EQ(clicks, 1);

    // Neither a drag that starts on the button and leaves it nor a tap on a disabled button
    // counts, so one check at the end covers both.
    drag("go", 300, 0);
    button->SetEnableUIButton(false);
    tap("go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Views, TheDriverSeesNothingThatABackdropHides)
{
    QQuickItem* root = show(R"(Item { anchors.fill: parent
        Button { objectName: 'below'; text: 'Below' }
        Backdrop { objectName: 'backdrop' }
        Button { objectName: 'above'; y: 100; text: 'Above' } })");
    EXPECT_TRUE(isShown("above") && sees("Above"));
    EXPECT_FALSE(isShown("below") || sees("Below"));
    // Only the upper button is left; the covered one must not be offered as a control.
    EXPECT_EQ(driver.controls().size(), 1);

    QQuickItem* backdrop = findItem(root, "backdrop");
    // A half clear backdrop hides nothing, and neither does a solid one shifted by a single unit,
    // because it no longer covers the whole area.
    backdrop->setOpacity(0.5);
    EXPECT_TRUE(isShown("below"));
    backdrop->setOpacity(1);
    setOffset(backdrop, {-1, 0});
    EXPECT_TRUE(isShown("below")) << "one that has moved away a little hides only a part";
}

TEST_F(Views, FieldsTakeTypingAndHideSecrets)
{
    show(R"(Item { anchors.fill: parent; Backdrop {} PopupFrame { title: 'Kit'; Column { spacing: Theme.gap
        Field { objectName: 'name'; icon: 'emoji/👤'; text: 'old' }
        Field { objectName: 'secret'; secret: true }
        Field { objectName: 'digits'; digitsOnly: true; placeholder: 'Amount' }
        Row { spacing: Theme.gap; MoneyPill { text: '12.450.000' } MoneyPill { moneyType: 1; text: '86.000' } Badge { text: '3' } }
        Row { spacing: Theme.gap; Tab { text: 'On'; isOn: true } Tab { text: 'Off' } Button { icon: 'emoji/🔊' }
              Button { text: 'Gift'; icon: 'emoji/🎁'; interactable: false } Button { text: 'Shop'; kind: 'primary' } }
        ProgressBar { value: 0.6 }
    } } })");
    type("name", "Tài ថា");
    type("secret", "hunter2");
    type("digits", "1a2");
    // Typing replaced the old name and kept its accents and Khmer letters, while the digits field
    // dropped the "a" from "1a2".
    EXPECT_EQ(textOf("name") + textOf("digits"), "Tài ថា12");
    EXPECT_FALSE(sees("hunter2"));

    auto* secret = qobject_cast<InputField*>(driver.find("secret"));
    // The field still holds the real text; only what is drawn is masked.
    EXPECT_EQ(secret->text(), "hunter2");
    secret->setText("");
    EXPECT_EQ(textOf("secret"), "");
    EXPECT_EQ(themeColor("gold"), QColor("#f5c451"));
    shot("kit");
}

} // namespace

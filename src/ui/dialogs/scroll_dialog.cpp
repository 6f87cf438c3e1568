/*
 * Plays the banner as one coroutine that starts tweens and waits between them. A new message cuts
 * off the one before, whose onFinished then does not run.
 */
#include "ui/dialogs/scroll_dialog.h"

namespace {
constexpr double smallestWidth = 100;
constexpr double travel = 100;
} // namespace

void ScrollDialog::ShowDialog(const QString& message, Action onFinished)
{
    stopAllRoutines();
    // The tweens run on the parts inside this node, so the whole tree is cleared.
    tween::killTree(this);
    textContent->setText(message);
    setVisible(true);
    start(play(std::move(onFinished)));
}

Routine ScrollDialog::play(Action onFinished)
{
    setLocalPosition(groupContent, {0, -travel});
    groupContent->setOpacity(0);
    rectScroll->setWidth(smallestWidth);
    textContent->setOpacity(0);
    tween::moveYTo(groupContent, 0, 0.3);
    tween::fadeTo(groupContent, 1, 0.3);
    co_await seconds(0.1);

    // The unrolling starts while the group is still rising, and its 0.3 s are part of the 1.5 s
    // wait.
    tween::widthTo(rectScroll, rectContent->width(), 0.3);
    tween::fadeTo(textContent, 1, 0.2).delay(0.1);
    co_await seconds(1.5);

    tween::moveYTo(groupContent, travel, 0.3);
    tween::fadeTo(groupContent, 0, 0.3);
    tween::fadeTo(textContent, 0, 0.2);
    // None of the closing tweens is longer than this one, so the callback comes when the banner
    // has gone.
    co_await tween::widthTo(rectScroll, smallestWidth, 0.3);
    runIfSet(onFinished);
}

/*
 * Plays a popup's entry and exit on its panel, by scale or by offset, around making the popup
 * itself visible and invisible. An entry starts from the outside state, and an animated exit ends
 * in ForceHide, which puts the panel back at rest. Without a panel, or with the None style, only
 * the visibility changes.
 */
#include "ui/views/ui_pop_up.h"

#include "ui/effect_configs.h"
#include "ui/front_stack.h"

void UIPopUp::onCreated()
{
    if (btnClose)
        btnClose->onClick.add(this, [this] { OnBtnCloseClick(); });
    ViewBase::onCreated();
}

void UIPopUp::ShowDialog()
{
    FrontStack::bring(this);
    ShowDialogInPlace();
}

// Calling it on a popup that is already open replays the entry from the outside state.
void UIPopUp::ShowDialogInPlace()
{
    setVisible(true);
    if (!dialogPopup || Tweener().isInstant())
        return;
    tween::killAll(dialogPopup); // a hide that is still playing would close the popup again
    setOffset(dialogPopup, Tweener().outside);
    dialogPopup->setScale(Tweener().scales ? 0 : 1);
    (Tweener().scales ? tween::scaleTo(dialogPopup, 1, EffectConfigs::PopupPanelTweenTime) : slidePanel({}))
        .ease(Ease::OutBack);
}

void UIPopUp::ShowDialogDelay(double delay)
{
    // A tween, because a routine does not run on a hidden node.
    tween::progress(this, delay, [](double) {}).onComplete([this] { ShowDialog(); });
}

void UIPopUp::HideDialog()
{
    if (!dialogPopup || Tweener().isInstant()) {
        setVisible(false);
    } else if (!tween::isTweening(dialogPopup)) {
        (Tweener().scales ? tween::scaleTo(dialogPopup, 0, EffectConfigs::PopupPanelTweenTime)
                          : slidePanel(Tweener().outside))
            .ease(Ease::InBack)
            .onComplete([this] { ForceHide(); });
    }
}

void UIPopUp::ForceHide()
{
    if (dialogPopup) {
        tween::killAll(dialogPopup);
        // Undoes whatever a stopped or finished tween left behind, such as a scale of 0.
        setOffset(dialogPopup, {});
        dialogPopup->setScale(1);
    }
    setVisible(false);
}

const UIPopUp::PopupTweenStyle& UIPopUp::Tweener()
{
    if (!tweener) {
        const double distance = isReverse ? -1500 : 1500;
        // MoveX gives an x of -1500, or 1500 with isReverse. Scale leaves the offset at zero and
        // sets scales instead; None sets neither, which is what isInstant tests.
        tweener = {tweenType == Scale, {tweenType == MoveX ? -distance : 0, tweenType == MoveY ? distance : 0}};
    }
    return *tweener;
}

// The easing is left to the caller, as the entry uses OutBack and the exit InBack.
Tween UIPopUp::slidePanel(QPointF to)
{
    QQuickItem* panel = dialogPopup;
    return tween::offsetTo(panel, to, EffectConfigs::PopupPanelTweenTime).onUpdate([panel] {
        setOffset(panel, offsetOf(panel).toPoint()); // whole units keep the text sharp
    });
}

// A popup whose panel, "dialogPopup", enters and leaves in one of four styles. A button named "close" hides it.
#pragma once

#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class UIPopUp : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenType tweenType MEMBER tweenType)
    // Makes MoveX enter from the right and MoveY from below.
    Q_PROPERTY(bool isReverse MEMBER isReverse)

public:
    enum TweenType { None, MoveX, MoveY, Scale };
    Q_ENUM(TweenType)

    // Comes to the front, and enters.
    void ShowDialog();
    // Enters where it lies, for a popup whose opener has put it in its place.
    void ShowDialogInPlace();
    void ShowDialogDelay(double delay);
    // Does nothing while the panel is on its way in or out.
    void HideDialog();
    void ForceHide();

protected:
    void onCreated() override;
    // What the button named "close" does; a popup that must first tell the server overrides it.
    virtual void OnBtnCloseClick() { HideDialog(); }

    OptionalRef<> dialogPopup{this, "dialogPopup"};

private:
    // Fixed at the first use.
    struct PopupTweenStyle {
        bool scales;
        QPointF outside;
        bool isInstant() const { return !scales && outside.isNull(); }
    };
    const PopupTweenStyle& Tweener();
    Tween slidePanel(QPointF to);

    OptionalRef<UIButton> btnClose{this, "close"};
    TweenType tweenType = Scale;
    bool isReverse = false;
    std::optional<PopupTweenStyle> tweener;
};

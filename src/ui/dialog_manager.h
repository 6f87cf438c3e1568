// The one place through which screens show dialogs, short messages and the loading indicator. Nothing is queued.
#pragma once

#include "engine/pool.h"
#include "ui/dialogs/hint.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/popup_notification.h"
#include "ui/dialogs/scroll_dialog.h"
#include "ui/layers.h"

class DialogManager : public Node, public Singleton<DialogManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Dialogs;

    // The number lets its caller close this dialog alone, if it is still showing.
    static int ShowPopupDialog(const DialogRequest& request);
    // The everyday dialog: one button, under the title "ANNOUNCEMENT".
    static void announce(const QString& content, OwnedCallback<> okCallback = {});
    static void ShowPopupDialogWithCheckbox(const CheckboxDialogRequest& request);
    // The request to top up, which has a dialog of its own.
    static void ShowPopupDialogYeuCauNap(const QString& content, OwnedCallback<> NapNgayCallback,
                                         OwnedCallback<> NapLanDauCallback);
    static void HideDialog();
    static void HideDialog(int shown);

    // A timer of 0 means the usual two seconds.
    static void ShowNotification(const QString& content, double timer = 0);
    static void ShowToastNoHu(const QString& content, double timer = 0);

    // The indicator hides itself after ten seconds, unless it is endless.
    static void ShowLoading(bool isShow, bool isLoadingForever = false);
    // The same indicator, for three seconds at most.
    static void ShowScreenCover(bool isShow);
    static bool isLoading() { return Instance().objLoading->isVisible(); }

    static void ShowTooltip(const QString& tooltip, double time);
    static void HideTooltip();
    // The position is seen from the screen's centre.
    static void ShowToast(const QString& message, QPointF position);
    static void ShowReceiveMoney(const QString& message);

private:
    void restartTimer(RoutineHandle& timer, double delay);

    Ref<PopupDialog> popupDialog{this, "popupDialog"};
    Ref<PopupDialog> popupDialogYeuCauNap{this, "popupDialogYeuCauNap"};
    Ref<PopupNotification> popupNotification{this, "popupNotification"};
    Ref<PopupToast> popupToast{this, "popupToast"};
    Ref<ToolTipManager> toolTipManager{this, "toolTipManager"};
    Ref<ToastManager> toastManager{this, "toastManager"};
    Ref<> objLoading{this, "objLoading"};
    Ref<> bannerGroup{this, "bannerGroup"};

    Pool<ScrollDialog> m_banners;
    RoutineHandle loadingTimer;
    RoutineHandle screenCoverTimer;
};

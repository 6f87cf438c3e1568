/*
 * Forwards static calls to the dialog, toast, tooltip and banner widgets of the one DialogManager,
 * which must exist before any of them is used. The loading indicator is the part with state of its
 * own: ShowLoading and ShowScreenCover switch the same item, each with its own timer to hide it.
 * Money banners come from a pool and go back to it through their callback.
 */
#include "ui/dialog_manager.h"

#include "ui/language_manager.h"

namespace {
constexpr double loadingTime = 10;
constexpr double screenCoverTime = 3;
} // namespace

int DialogManager::ShowPopupDialog(const DialogRequest& request)
{
    return Instance().popupDialog->ShowDialog(request);
}

void DialogManager::announce(const QString& content, OwnedCallback<> okCallback)
{
    ShowPopupDialog({DialogType::OK, LanguageManager::LoadKey("ANNOUNCEMENT"), content, std::move(okCallback)});
}

void DialogManager::ShowPopupDialogWithCheckbox(const CheckboxDialogRequest& request)
{
    Instance().popupDialog->ShowDialogWithCheckbox(request);
}

void DialogManager::ShowPopupDialogYeuCauNap(const QString& content, OwnedCallback<> NapNgayCallback,
                                             OwnedCallback<> NapLanDauCallback)
{
    // This is a separate dialog, so neither form of HideDialog closes it.
    Instance().popupDialogYeuCauNap->ShowDialog({DialogType::OK_CANCEL, LanguageManager::LoadKey("ANNOUNCEMENT"),
                                                 content, NapNgayCallback, NapLanDauCallback, "Reload now",
                                                 "Special Offer"});
}

void DialogManager::HideDialog()
{
    Instance().popupDialog->HideDialog();
}

void DialogManager::HideDialog(int shown)
{
    // A number from a dialog that has since been replaced does not match, so the newer dialog
    // stays open.
    if (Instance().popupDialog->isShowing(shown))
        HideDialog();
}

void DialogManager::ShowNotification(const QString& content, double timer)
{
    Instance().popupNotification->ShowNotification(content, false, timer);
}

void DialogManager::ShowToastNoHu(const QString& content, double timer)
{
    Instance().popupToast->ShowNotification(content, false, timer);
}

void DialogManager::ShowLoading(bool isShow, bool isLoadingForever)
{
    DialogManager& self = Instance();
    self.objLoading->setVisible(isShow);
    if (isShow && isLoadingForever) {
        // Both timers have to stop, since one left from an earlier bounded call or screen cover
        // would hide the endless indicator.
        self.loadingTimer.stop();
        self.screenCoverTimer.stop();
    } else if (isShow) {
        self.restartTimer(self.loadingTimer, loadingTime);
    }
}

void DialogManager::ShowScreenCover(bool isShow)
{
    DialogManager& self = Instance();
    // As the item is shared, isLoading is also true while the cover shows.
    self.objLoading->setVisible(isShow);
    if (isShow)
        self.restartTimer(self.screenCoverTimer, screenCoverTime);
}

void DialogManager::ShowTooltip(const QString& tooltip, double time)
{
    Instance().toolTipManager->Show(tooltip, time);
}

void DialogManager::HideTooltip()
{
    Instance().toolTipManager->Hide();
}

void DialogManager::ShowToast(const QString& message, QPointF position)
{
    Instance().toastManager->ShowToast(message, position);
}

void DialogManager::ShowReceiveMoney(const QString& message)
{
    // Each message takes a banner of its own, so a new one does not overwrite one still on show.
    ScrollDialog* banner = Instance().m_banners.spawn(Instance().bannerGroup);
    banner->ShowDialog(message, [banner] { Instance().m_banners.despawn(banner); });
}

void DialogManager::restartTimer(RoutineHandle& timer, double delay)
{
    // Without the stop an older timer would cut the new showing short. ShowLoading at 0 and again
    // at 6 seconds hides the indicator at 16, not at 10.
    timer.stop();
    timer = after(delay, [this] { objLoading->setVisible(false); });
}

#include "drive/gallery/gallery_view.h"

#include "hub/screens.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/lists/ui_drop_down.h"
#include "ui/motion/showing_object_helper.h"
#include "ui/win/top_effect.h"

void GalleryView::registerScreen()
{
    Screens::add<GalleryView>("gallery", [](GalleryView& view, const std::any&) { view.ShowPage(); });
}

void GalleryView::AwakeView()
{
    wireMessages();
    wireMotions();
}

void GalleryView::onTap(const QString& button, Action action)
{
    findItem<UIButton>(this, button)->onClick.add(this, std::move(action));
}

void GalleryView::wireMessages()
{
    const QString text = LanguageManager::LoadKey("LIST_FAILED");
    onTap("announce", [text] { DialogManager::announce(text); });
    onTap("notEnoughMoney", [this, text] { handleErrorMessage({}, 0, {ErrorMessage::notEnoughMoney, text}); });
    onTap("topUp", [text] { DialogManager::ShowPopupDialogYeuCauNap(text, {}, {}); });
    onTap("notification", [text] { DialogManager::ShowNotification(text); });
    onTap("jackpotToast", [text] { DialogManager::ShowToastNoHu(text); });
    onTap("toast", [text] { DialogManager::ShowToast(text, {}); });
    onTap("tooltip", [text] { DialogManager::ShowTooltip(text, 2); });
    onTap("receiveMoney", [text] { DialogManager::ShowReceiveMoney(text); });
    onTap("screenCover", [] { DialogManager::ShowScreenCover(true); });

    constexpr Money win = 12'450'000;
    onTap("winPot", [] { TopEffect::ShowPotEffect(win); });
    onTap("winThangTo", [] { TopEffect::ShowThangToEffect(win); });
    onTap("winTrungLon", [] { TopEffect::ShowTrungLonEffect(win); });
    onTap("winTrungSieuLon", [] { TopEffect::ShowTrungSieuLonEffect(win); });
}

void GalleryView::wireMotions()
{
    const auto showOrHideAll = [this](bool isShow) {
        for (const char* name : {"subPanel", "panelView", "tranformView"}) {
            auto* view = findItem<ViewBase>(this, name);
            isShow ? view->Show({}) : view->Hide({});
        }
        auto* helper = findItem<ShowingObjectHelper>(this, "showingObject");
        isShow ? helper->slideIn() : helper->slideOut();
        auto* dropDown = findItem<UIDropDown>(this, "growingPanel");
        isShow ? dropDown->ShowDialog() : dropDown->HideDialog();
    };
    onTap("showAll", [showOrHideAll] { showOrHideAll(true); });
    onTap("hideAll", [showOrHideAll] { showOrHideAll(false); });
}

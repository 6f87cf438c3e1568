#include "drive/gallery/gallery_displays.h"

#include "ui/labels/underline.h"
#include "ui/language_manager.h"

void GalleryDisplays::Show(Action callback)
{
    amount.SetValue(0);
    amount.Tween(12'450'000, 1);
    timer.SetTimer(59'000);
    hoursTimer.SetTimer(3'725, {}, "--:--:--");
    dial.StartCountDown(30'000);
    Underline(underlined, "Underline", 0, 5);
    titleBar->SetTitle(LanguageManager::LoadKey("ANNOUNCEMENT"));

    const Card hand[] = {{1, 0}, {10, 1}, {12, 2}, {13, 3}, {}};
    for (int i = 0; i < cards.size(); ++i)
        cards[i]->SetCardImage(hand[i]);
    for (int i = 0; i < badges.size(); ++i)
        badges[i]->ShowVipImage(i + 1);
    runIfSet(callback);
}

/*
 * Opens or closes the menu by running a turn, a fade and a change of spacing together, after
 * killing those of an earlier click so that they do not compete.
 */
#include "ui/widgets/toggle_menu_view.h"

namespace {
constexpr double tweenTime = 0.3;
constexpr double openAngle = -45;
} // namespace

void ToggleMenuView::OnBtnToggleClicked()
{
    isOn = !isOn;
    tween::killAll(rectPlus);
    tween::killAll(menu);
    menu->setVisible(true);
    tween::rotateTo(rectPlus, isOn ? openAngle : 0, tweenTime);
    tween::fadeTo(menu, isOn ? 1 : 0, tweenTime);
    const auto updateSpace = [this](double space) { menu->setProperty("spacing", space); };
    // The menu is hidden only when this ends, so that its closing can be seen.
    tween::value(menu, isOn ? minSpace : maxSpace, isOn ? maxSpace : minSpace, tweenTime, updateSpace)
        .onComplete([this] { menu->setVisible(isOn); });
}

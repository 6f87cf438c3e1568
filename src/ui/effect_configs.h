// The animation timings that views, buttons, lists and dialogs share, in seconds and scale factors.
#pragma once

namespace EffectConfigs {

constexpr double ButtonClickEffectTime = 0.1;
constexpr double ButtonClickMinScale = 0.95;
constexpr double ButtonClickMaxScale = 1.05;
constexpr double TransformViewDuration = 0.3;
constexpr double TransformViewItemDelay = 0.05;
constexpr double NotificationTweenTime = 0.2;
constexpr double NotificationLifeTime = 2;
constexpr double SeatTweenPositionTime = 0.5;
constexpr double ChipFlyTime = 0.3;
constexpr double WinEffectTime = 1;
constexpr double PopupPanelScaleTime = 0.3;
constexpr double PopupPanelTweenTime = 0.3;
constexpr double LoadSceneDelay = 0.3;

} // namespace EffectConfigs

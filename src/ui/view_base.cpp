/*
 * Turns failed replies into messages for the player and provides the linear moves that views
 * share. A failed reply ends in an announcement or, for the not-enough-money code, in a dialog
 * whose acceptance broadcasts a CashInRequest. The group moves pass a tween function for one axis
 * to slide::stagger, which hands each start its delay.
 */
#include "ui/view_base.h"

#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "ui/dialog_manager.h"
#include "ui/effect_configs.h"
#include "ui/language_manager.h"
#include "ui/motion/slide.h"

namespace {

// An axis of a move: a pointer to one of tween::moveXTo and tween::moveYTo.
using MoveTo = decltype(&tween::moveXTo);

// Items and ends are paired by index up to the shorter list: with 4 items and 3 ends, the fourth
// item stays where it is.
void moveGroup(MoveTo move, const QList<QQuickItem*>& items, const QList<double>& ends, Action done)
{
    // It refers to this call's arguments, so it must not be kept after moveGroup returns.
    const auto start = [&](qsizetype i, double delay) {
        return move(items[i], ends[i], EffectConfigs::TransformViewDuration).delay(delay).ease(Ease::Linear);
    };
    slide::stagger(std::min(items.size(), ends.size()), start, std::move(done));
}

} // namespace

void ViewBase::handleErrorMessage(const QString&, int, const ErrorMessage& errorMessage)
{
    LogManager::LogError("handleErrorMessage: False");
    DialogManager::ShowLoading(false);
    // Only the text falls back. The code is still the reply's own, so a not-enough-money reply
    // without a message makes its offer under the fallback text.
    const QString& message =
        errorMessage.message.isEmpty() ? ApiErrorConfig::API_FORMAT_ERROR.message : errorMessage.message;
    if (errorMessage.code != ErrorMessage::notEnoughMoney) {
        DialogManager::announce(message);
        return;
    }
    // The offer stands even if this view is gone by the time that it is accepted.
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = message,
        .okCallback = {&DialogManager::Instance(), [] { BroadcastManager<CashInRequest>::BroadcastMessage({}); }},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING"),
        .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CHARGING_LATER"),
    });
}

// The tween is not handed back, so the caller learns of the arrival only through the callback.
void ViewBase::moveX(QQuickItem* rect, double end, double duration, double delay, Action callback)
{
    tween::moveXTo(rect, end, duration).delay(delay).ease(Ease::Linear).onComplete(std::move(callback));
}

void ViewBase::moveY(QQuickItem* rect, double end, double duration, double delay, Action callback)
{
    tween::moveYTo(rect, end, duration).delay(delay).ease(Ease::Linear).onComplete(std::move(callback));
}

void ViewBase::animateMoveXGroup(const QList<QQuickItem*>& lstButtons, const QList<double>& lstPos, Action callback)
{
    moveGroup(&tween::moveXTo, lstButtons, lstPos, std::move(callback));
}

void ViewBase::animateMoveYGroup(const QList<QQuickItem*>& lstButtons, const QList<double>& lstPos, Action callback)
{
    moveGroup(&tween::moveYTo, lstButtons, lstPos, std::move(callback));
}

void ViewBase::onActivated()
{
    onActiveChange.fire(true);
    // Show is virtual, so a subclass that overrides it, as PanelView does, gets its entry
    // animation from here. Nobody waits for this one, hence the empty callback.
    Show({});
}

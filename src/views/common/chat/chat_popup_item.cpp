/*
 * Shows a bubble with two chained tweens: the end of the fade-in starts the fade-out, which first
 * waits for the reading time and on its end runs the clean-up.
 */
#include "views/common/chat/chat_popup_item.h"

#include "ui/effect_configs.h"
#include "views/common/chat/chat_text.h"

namespace {
constexpr double raisedHeight = 280;
constexpr double readingTime = 2;
} // namespace

void ChatPopupItem::Show(const QString& mess, Pool<ChatPopupItem>& pool, OwnedCallback<> hideCallback)
{
    txtMessage->setText(ChatText::bounded(mess, ChatText::maxMessageLength));
    // A bubble at y 50 moves to 280 and keeps its x; one at 0 or below stays where it is.
    if (const QPointF position = localPosition(this); position.y() > 0)
        setLocalPosition(this, {position.x(), raisedHeight});
    bringToFront(this);

    // Tweens, so that a bubble whose seat is hidden meanwhile still finds its way back.
    const auto finish = [this, &pool, hideCallback] {
        // The bubble is given back before the callback runs, so the callback must not count on it
        // still being on show.
        pool.despawn(this);
        hideCallback();
    };
    setOpacity(0);
    tween::fadeTo(this, 1, EffectConfigs::TransformViewDuration).onComplete([this, finish] {
        tween::fadeTo(this, 0, EffectConfigs::TransformViewDuration).delay(readingTime).onComplete(finish);
    });
}

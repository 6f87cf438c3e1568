/*
 * Moves the guide's icon, its bubble and the close target. Two timers run side by side:
 * messageRoutine alternates between showing and hiding tips, and hideRoutine tucks the icon away
 * after a rest at the edge. While the icon is dragged, OnUpdatePosition sets chatEnable by the
 * distance to the target, and OnPointerUp reads that flag to choose between resting at the edge
 * and being put away.
 */
#include "views/lobby/social/bot_chat/bot_chat.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "engine/geometry.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "ui/language_manager.h"
#include "ui/links.h"

namespace {

constexpr double fadeTime = 0.3;
constexpr double enlargedScale = 1.35;

Tween backOut(Tween tween)
{
    return tween.ease(Ease::OutBack);
}

} // namespace

QStringList BotChat::messages()
{
    // Built anew on each call, so a tip follows the current language and server configuration.
    return {LanguageManager::LoadKey("BOT_CHAT_GUIDE"), "Vào nhiệm vụ, nhận thêm " + serverConfigs().Gold};
}

void BotChat::onCreated()
{
    UIDragableButton::onCreated();
    onClick.add(this, &BotChat::OnClicked);
}

void BotChat::onStarted()
{
    // It starts low at the left edge, out of the way of the lobby's main controls.
    setLocalPosition(this, {-chatX, startY});
    // Set after the start position, because onActivated goes on to pick the edge from the sign of
    // x.
    m_isStarted = true;
    onActivated();
}

void BotChat::onActivated()
{
    UIDragableButton::onActivated();
    // Routines end while it is hidden, so each showing starts the tips again.
    if (!m_isStarted)
        return;
    chatEnable = true;
    localPos = right;
    internalUpdatePos();
    ShowMessage();
    DelayHideChatBot();
    if (QQuickItem* close = closeViewObj())
        setLocalPosition(close, closeOutSide);
}

QQuickItem* BotChat::closeViewObj() const
{
    return parentItem() ? parentItem()->findChild<QQuickItem*>("botChatClose", Qt::FindDirectChildrenOnly) : nullptr;
}

void BotChat::ShowMessage()
{
    const QStringList tips = messages();
    // The index steps before it is used, so two tips starting from 0 are shown in the order 1, 0,
    // 1.
    index = (index + 1) % int(tips.size());
    ShowMessage(tips[index]);
}

void BotChat::ShowMessage(const QString& message)
{
    // Returning here sets no timer, so the cycle rests until OnUpdatePosition or a new activation
    // calls ShowMessage again.
    if (!chatEnable)
        return;
    chatView->setText(message);
    chatViewObj->setVisible(true);
    chatViewObj->setOpacity(0);
    // Drops the pending step of the former tip, which could otherwise hide this one early.
    messageRoutine.stop();
    tween::fadeTo(chatViewObj, 1, fadeTime).onComplete([this] {
        messageRoutine = after(delayHide, [this] { HideMessage(); });
    });
}

// Each step is timed from the end of a fade. With the default delays a cycle is 0.3 s fading in, 5
// s shown, 0.3 s fading out and 8 s of pause.
void BotChat::HideMessage()
{
    tween::fadeTo(chatViewObj, 0, fadeTime).onComplete([this] {
        chatViewObj->setVisible(false);
        messageRoutine = after(delayShow, [this] { ShowMessage(); });
    });
}

// Between -321 and 200 the bubble keeps its side, so it does not flip to and fro around one line.
// An x of -400 puts it on the right, 250 on the left, and 0 changes nothing.
void BotChat::internalUpdatePos()
{
    const double x = localPosition(this).x();
    if (x < -321)
        localPos = right;
    else if (x > 200)
        localPos = left;
    setLocalPosition(chatViewObj, localPos);
}

void BotChat::DelayHideChatBot()
{
    hideRoutine.stop();
    const double y = localPosition(this).y();
    backOut(tween::moveTo(this, {edgeX(chatX), y}, moveTime));
    hideRoutine = after(delayHide, [this] {
        // The position is read when the timer fires, not when it is set, so side and height are
        // those of that moment.
        backOut(tween::moveTo(this, {edgeX(chatOutX), localPosition(this).y()}, moveTime));
    });
}

// Maps the pointer's height to a small rise of the target. With max = -184 + 245 = 61, the bottom
// gives -184, the middle -184 + 0.5 * 61 = -153.5 and the top -123.
double BotChat::closeYFor(double pointerY) const
{
    // From the bottom of the screen, in its own pixels.
    const double height = Stage::Instance().canvas()->height();
    return closeMax.y() + (pointerY + height / 2) / height * max;
}

void BotChat::OnPointerDown(const Pointer& pointer)
{
    UIDragableButton::OnPointerDown(pointer);
    if (QQuickItem* close = closeViewObj())
        backOut(tween::moveTo(close, {0, closeYFor(pointer.position.y())}, moveTime));
}

void BotChat::OnUpdatePosition(QPointF position)
{
    QQuickItem* close = closeViewObj();
    if (!close)
        return;
    // The rise begun in OnPointerDown may still be running and would pull against the position set
    // here.
    tween::killAll(close);
    setLocalPosition(close, {0, closeYFor(position.y())});
    internalUpdatePos();
    const QPointF gap = localPosition(this) - localPosition(close);
    if (std::hypot(gap.x(), gap.y()) < closeRange) {
        // The exchange lets the tween start only on entering the range, not on every move within
        // it.
        if (!std::exchange(closeScale, true))
            backOut(tween::scaleTo(close, enlargedScale, moveTime));
        chatEnable = false;
        return;
    }
    if (std::exchange(closeScale, false))
        tween::scaleTo(close, 1, moveTime);
    // Leaving the range restarts the tips once; further moves find the flag already true.
    if (!std::exchange(chatEnable, true))
        ShowMessage();
}

void BotChat::OnPointerUp(const Pointer& pointer)
{
    UIDragableButton::OnPointerUp(pointer);
    if (QQuickItem* close = closeViewObj())
        tween::moveTo(close, closeOutSide, moveTime);
    if (chatEnable) {
        DelayHideChatBot();
        return;
    }
    // Dropped on the target: put away until it is dragged off again.
    chatViewObj->setVisible(false);
    messageRoutine.stop();
    hideRoutine.stop();
    backOut(tween::moveTo(this, {edgeX(chatOutX), localPosition(this).y()}, moveTime));
}

void BotChat::OnClicked()
{
    const ServerConfigs& server = serverConfigs();
    // The WebConfig check comes before its use, and the link below is read from it only when this
    // is true.
    const bool hasChat = server.ActiveConfig.support && server.WebConfig && !server.WebConfig->fbLiveChat.isEmpty();
    OpenUrlStatic::ApplicationOpenURL(hasChat ? server.WebConfig->fbLiveChat : clientConfigs().FacebookLink);
}

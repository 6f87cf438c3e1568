/*
 * Keeps the notices in clientConfigs and runs them across the screen as one line of text. A
 * fetched list replaces the stored one and a pushed notice joins it, and both then go through
 * UpdateNotificationText to the scroll routine. That routine reads the message only at the start
 * of a pass, so a pass under way keeps its text.
 */
#include "views/common/lobby_notification.h"

#include "config/client_configs.h"

namespace {

constexpr double fetchDelay = 1;
constexpr double restTime = 1;
constexpr double fadeTime = 0.2;
constexpr double speedMove = 100;
constexpr int separatorWidth = 23;

} // namespace

void LobbyNotification::fetchNotices()
{
    m_whileHiddenToo.start(GetNotifyMessage());
}

Routine LobbyNotification::GetNotifyMessage()
{
    co_await seconds(fetchDelay);
    if (const std::optional<User>& user = clientConfigs().User)
        notifyMessageApi.sendRequest(user->userId);
}

void LobbyNotification::OnNotifyMessageResponse(const QList<ServerMessage>& notices)
{
    clientConfigs().NotifyMessage = notices;
    UpdateNotificationText();
}

void LobbyNotification::OnPushNotifyMessage(const NotifyMessage& notice)
{
    const std::optional<User>& user = clientConfigs().User;
    // With needsFlag set, a push counts only for a user whose activeConfig is present and has
    // none_iap set.
    if (needsFlag && !(user && user->activeConfig && user->activeConfig->none_iap))
        return;
    QList<ServerMessage>& notices = clientConfigs().NotifyMessage;
    notices.append({notice.message});
    while (notices.size() > capacity)
        notices.removeFirst();
    UpdateNotificationText();
}

void LobbyNotification::UpdateNotificationText()
{
    if (!isVisible()) {
        setVisible(true);
        FadeIn();
    }
    QStringList texts;
    // Inserting at 0 reverses the order: a, b, c become c, b, a.
    for (const ServerMessage& notice : std::as_const(clientConfigs().NotifyMessage))
        texts.insert(newestFirst ? 0 : texts.size(), QString(notice.message).replace('\n', ' '));
    QString text = texts.join(QString(separatorWidth, ' '));
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    SetNotificationText(text);
}

void LobbyNotification::SetNotificationText(const QString& text)
{
    message = text;
    // A running routine takes up the new message by itself, and a second one would move the same
    // label.
    if (!m_scrolling.isRunning())
        m_scrolling = m_whileHiddenToo.start(scroll());
}

void LobbyNotification::fadeTo(double opacity, double delay)
{
    m_fade.kill();
    m_fade = tween::fadeTo(this, opacity, fadeTime).delay(delay);
}

Routine LobbyNotification::scroll()
{
    while (isAlive(notifiText)) {
        setOffset(notifiText, QPointF(offset, 0));
        notifiText->setText(message);
        co_await seconds(restTime);
        // The label can be destroyed during the wait, so it is checked again before its width is
        // read.
        if (!isAlive(notifiText))
            break;
        // A width of 300 and an offset of 200 give a length of 500, and at speedMove 100 a
        // duration of 5.
        const double length = notifiText->width() + offset;
        co_await tween::offsetTo(notifiText, QPointF(-length, 0), length / speedMove).ease(Ease::Linear);
    }
}

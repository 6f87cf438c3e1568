// The marquee of both lobbies: it fetches the server's notices, hears new ones, and scrolls them.
#pragma once

#include "controllers/api/not.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"

class LobbyNotification : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    // How far right of the centre a pass starts, and how far left of it the text's end stops.
    Q_PROPERTY(int offset MEMBER offset)
    Q_PROPERTY(bool newestFirst MEMBER newestFirst)
    // After a push only this many of the newest notices are kept.
    Q_PROPERTY(int capacity MEMBER capacity)
    // Pushes count only for a logged-in player with the feature flag none_iap.
    Q_PROPERTY(bool needsFlag MEMBER needsFlag)

public:
    // Asks for the logged-in player's notices a second from now.
    void fetchNotices();

    void FadeIn(double delay = 0) { fadeTo(1, delay); }
    void FadeOut(double delay = 0) { fadeTo(0, delay); }

    void UpdateNotificationText();
    // The text is taken up by the next pass.
    void SetNotificationText(const QString& text);

private:
    void OnNotifyMessageResponse(const QList<ServerMessage>& notices);
    void OnPushNotifyMessage(const NotifyMessage& notice);
    void fadeTo(double opacity, double delay);
    Routine GetNotifyMessage();
    Routine scroll();

    Ref<Label> notifiText{this, "notice"};
    NotifyMessageApi notifyMessageApi{this, &LobbyNotification::OnNotifyMessageResponse};
    PushNotifyMessageApi pushNotifyMessageApi{this, &LobbyNotification::OnPushNotifyMessage};

    int offset = 600;
    bool newestFirst = true;
    int capacity = 3;
    bool needsFlag = true;
    QString message;
    Tween m_fade;
    RoutineHandle m_scrolling;
    RoutineScope m_whileHiddenToo;
};

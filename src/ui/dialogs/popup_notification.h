// A strip that slides in from above, stays a while and slides back: the notification and the jackpot toast.
#pragma once

#include "engine/widgets/label.h"

class PopupNotification : public Node {
    Q_OBJECT
    QML_ELEMENT
    // How far above its place in the layout the strip is when hidden and when shown.
    Q_PROPERTY(int normalTop MEMBER NormalTop)
    Q_PROPERTY(int showingTop MEMBER ShowingTop)

public:
    // Dropped while a strip is under way, unless forced. A life time of 0 means the usual one.
    void ShowNotification(const QString& content, bool isForceTween, double lifeTime);

private:
    Routine slideInAndOut(double lifeTime);

    Ref<Label> lbContent{this, "lbContent"};
    int NormalTop = 100;
    int ShowingTop = -100;
    RoutineHandle m_showing;
};

using PopupToast = PopupNotification;

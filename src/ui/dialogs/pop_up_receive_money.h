// A received-money panel that a game owns: it fades in, stays, and fades out.
#pragma once

#include "engine/widgets/label.h"

class PopUpReceiveMoney : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowReceiveMoney(const QString& message, double delay)
    {
        constexpr double fadeTime = 0.3;
        txtMoneyReceive->setText(message);
        tween::killAll(this);
        tween::fadeTo(this, 1, fadeTime).onComplete([this, delay] { tween::fadeTo(this, 0, fadeTime).delay(delay); });
    }

private:
    Ref<Label> txtMoneyReceive{this, "lbContent"};
};

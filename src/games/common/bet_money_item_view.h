// A player's name and stake that rise, fade and fly to the side that was bet on.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"

class BetMoneyItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // The flight starts now, or when the label next becomes active.
    void Init(QQuickItem* target, const QString& playerName, Money money, Action onArrived);

protected:
    void onActivated() override;

private:
    Routine fly();

    Ref<Label> TxtName{this, "betName"};
    Ref<Label> TxtMoney{this, "betMoney"};
    QPointer<QQuickItem> targetPos;
    Action m_onArrived;
    bool isShowEffect = false;
};

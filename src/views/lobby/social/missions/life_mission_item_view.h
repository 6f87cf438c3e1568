// A row of the life missions: the goal, its progress or its tick, its rewards, and the claim.
#pragma once

#include "engine/widgets/label.h"
#include "network/mis.h"
#include "ui/widgets/ui_button.h"

class LifeMissionItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDone MEMBER m_isDone NOTIFY lookChanged)
    Q_PROPERTY(bool isClaimGrey MEMBER m_isClaimGrey NOTIFY lookChanged)

public:
    void bind(const LifeMissionDataItem& item, int index);
    // Greys the claim when the mission can no longer be claimed; only a look.
    void UpdateActive(bool isActive);
    const LifeMissionDataItem& getData() const { return data; }

    // With the mission to claim.
    Event<LifeMissionDataItem> callback;

signals:
    void lookChanged();

protected:
    void onCreated() override;

private:
    void Nhan();
    void ShowToolTip(int kind);

    Ref<Label> title{this, "lifeTitle"};
    Ref<Label> tvMoney{this, "lifeMoney"};
    Ref<Label> tvMoneyK{this, "lifeMoneyK"};
    Ref<Label> tvPoint{this, "lifeProgress"};
    Ref<Label> tvBonus{this, "lifeBonus"};
    Ref<UIButton> moneyObj{this, "lifeMoneyBox"};
    Ref<UIButton> moneyKObj{this, "lifeMoneyKBox"};
    Ref<UIButton> bonusObj{this, "lifeBonusBox"};
    Ref<UIButton> btnNhan{this, "claimLife"};

    LifeMissionDataItem data;
    bool m_isBound = false;
    bool m_isDone = false;
    bool m_isClaimGrey = false;
};

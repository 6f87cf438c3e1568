#include "views/lobby/social/missions/life_mission_item_view.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "ui/dialog_manager.h"

namespace {

// The tooltip stays while the box is held.
constexpr double noTimeOut = 0;

} // namespace

void LifeMissionItemView::onCreated()
{
    btnNhan->onClick.add(this, &LifeMissionItemView::Nhan);
    const std::pair<UIButton*, int> boxes[] = {{moneyObj.get(), LifeMissionDataItem::MONEY},
                                               {moneyKObj.get(), LifeMissionDataItem::MONEYK},
                                               {bonusObj.get(), LifeMissionDataItem::BONUS}};
    for (const auto& [box, kind] : boxes) {
        connect(box, &Control::pressedChanged, this, [this, box, kind] {
            if (box->isPressed())
                ShowToolTip(kind);
            else
                DialogManager::HideTooltip();
        });
    }
}

void LifeMissionItemView::bind(const LifeMissionDataItem& item, int index)
{
    btnNhan->setObjectName("claimLife" + QString::number(index));
    data = item;
    m_isBound = true;
    title->setText(item.description);
    UpdateActive(item.active);
    m_isDone = item.point >= item.num;
    tvPoint->setVisible(!m_isDone);
    tvPoint->setText(QString::number(item.point) + "/" + QString::number(item.num));

    const auto showReward = [&item](int kind, UIButton* box, Label* label, bool isAllowed) {
        const std::optional<GiftItem> gift = item.getGiftItem(kind);
        box->setVisible(gift && isAllowed);
        label->setText(gift ? StringClass::FormatFormMoney(gift->value) : QString());
    };
    showReward(LifeMissionDataItem::MONEY, moneyObj, tvMoney, true);
    showReward(LifeMissionDataItem::MONEYK, moneyKObj, tvMoneyK, serverConfigs().ActiveConfig.money_k);
    showReward(LifeMissionDataItem::BONUS, bonusObj, tvBonus, true);
    emit lookChanged();
}

void LifeMissionItemView::UpdateActive(bool isActive)
{
    if (std::exchange(m_isClaimGrey, !isActive) != !isActive)
        emit lookChanged();
}

void LifeMissionItemView::Nhan()
{
    if (m_isBound && !data.status)
        callback.fire(data);
}

void LifeMissionItemView::ShowToolTip(int kind)
{
    if (const std::optional<GiftItem> gift = data.getGiftItem(kind))
        DialogManager::ShowTooltip(gift->description, noTimeOut);
}

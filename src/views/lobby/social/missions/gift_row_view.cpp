#include "views/lobby/social/missions/gift_row_view.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "views/lobby/social/missions/mission_rules.h"

void GiftRowView::bind(const Gift& gift, int)
{
    const bool isMoney = gift.type == GiftType::Money || gift.type == GiftType::MoneyK;
    text->setText(isMoney ? StringClass::FormatFormMoney(gift.value) : missions::describe(gift));
    // The second currency shows only where the player's flags show it.
    setVisible(gift.type != GiftType::MoneyK || serverConfigs().ActiveConfig.money_k);
    if (std::exchange(m_kind, gift.type) != gift.type)
        emit kindChanged();
}

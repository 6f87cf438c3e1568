#include "views/lobby/social/missions/pop_up_gift.h"

#include "core/string_class.h"

void PopUpGift::SetupData(const GiftPush& push)
{
    lblTitle->setText(push.message);
    // A notice without gifts shows no amount, rather than the last notice's.
    lblAmount->setVisible(!push.gift.isEmpty());
    lblAmount->setText(push.gift.isEmpty() ? QString() : StringClass::FormatFormMoney(push.gift.first().value));
}

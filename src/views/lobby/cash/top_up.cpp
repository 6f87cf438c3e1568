/*
 * Writes the reply into the logged-in player's record first and only then shows the popup and
 * broadcasts the credit, so listeners find the new values. The balances are the reply's totals,
 * not sums made here, so applying a reply twice does not add the money twice.
 */
#include "views/lobby/cash/top_up.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/wallet_notices.h"

namespace TopUp {

QString message(const TRA_Response& reply, const QString& gold, const QString& silver)
{
    QString text = "Nạp thành công, đại gia được nhận " + StringClass::FormatFormMoney(reply.kimReceive) + " " + gold;
    if (reply.kimBonus > 0)
        text += " và được tặng " + StringClass::FormatFormMoney(reply.kimBonus) + " " + gold;
    // The lead-in words appear once: with both bonuses the second follows a comma, with this one
    // alone it brings the words itself.
    if (reply.kimkhoaBonus > 0)
        text += (reply.kimBonus > 0 ? ", " : " và được tặng ") + StringClass::FormatFormMoney(reply.kimkhoaBonus) +
                " " + silver;
    return text;
}

void apply(const TRA_Response& reply, const QString& channel)
{
    // Before the user check, so that the loading screen closes even when nobody is logged in.
    DialogManager::ShowLoading(false);
    std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    user->setMoney(reply.totalKim);
    user->setMoney_k(reply.totalKimK);
    if (user->vip != reply.vip) {
        user->vip = reply.vip;
        Broadcast::UpdateUserVip(reply.vip);
    }
    user->level = reply.level;
    if (reply.price > 0)
        TrackingEvents::Instance().LogPurchase(reply.price, "VND");
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"),
                                    .content = message(reply, serverConfigs().Gold, serverConfigs().Silver)});
    BroadcastManager<TopUpCredited>::BroadcastMessage({reply.kimReceive, channel});
}

} // namespace TopUp

/*
 * Words the button by the player's flags; without a user or an activeConfig the currency's name is
 * used, in capitals.
 */
#include "views/common/cash_in_view.h"

#include "config/server_configs.h"
#include "network/user.h"

namespace CashInView {

QString cashInText()
{
    const std::optional<User>& user = loggedInUser();
    if (user && user->activeConfig && user->activeConfig->none_iap)
        return "NẠP VISA";
    return "NẠP " + serverConfigs().Gold.toUpper();
}

} // namespace CashInView

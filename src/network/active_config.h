// The switches with which the server decides, per player, which parts of the portal are shown.
#pragma once

#include "core/json.h"

struct ActiveConfig {
    bool vip{};
    bool cashout{};
    bool money_k{};
    bool ex_money{};
    bool level{};
    bool mission_tab{};
    bool iap{};
    bool none_iap{};
    bool mail_cashout{};
    bool support{};
    bool popup_mission{};
    bool popup_ads{};
    bool notify{};
    bool cashout_card{};
    bool cashout_bank{};
    bool cashin_sms{};
    bool cashin_card{};
    bool shop{};
    QString shop_link;
    bool daily{};
    bool hotline{};
};
BOOST_DESCRIBE_STRUCT(ActiveConfig, (),
                      (vip, cashout, money_k, ex_money, level, mission_tab, iap, none_iap, mail_cashout, support,
                       popup_mission, popup_ads, notify, cashout_card, cashout_bank, cashin_sms, cashin_card, shop,
                       shop_link, daily, hotline))

// The topics that concern the logged-in player. A subscription lasts until its owner is destroyed.
#pragma once

#include "core/money.h"
#include "engine/event.h"
#include "engine/singleton.h"

class Broadcast : public Singleton<Broadcast> {
public:
    // The listener takes the amount and its MoneyType. The user record may still hold the old amount.
    static void RegisterUpdateMoney(auto* owner, auto listener) { Instance().m_money.add(owner, listener); }
    static void RegisterUpdateVip(auto* owner, auto listener) { Instance().m_vip.add(owner, listener); }
    static void RegisterUpdateAvatar(auto* owner, auto listener) { Instance().m_avatar.add(owner, listener); }
    static void RegisterUpdateUserInfo(auto* owner, auto listener) { Instance().m_userInfo.add(owner, listener); }

    static void UpdateUserMoney(Money amount, int moneyType) { Instance().m_money.fire(amount, moneyType); }
    static void UpdateUserVip(int level) { Instance().m_vip.fire(level); }
    static void UpdateUserAvatar() { Instance().m_avatar.fire(); }
    static void UpdateUserInfo() { Instance().m_userInfo.fire(); }

private:
    Event<Money, int> m_money;
    Event<int> m_vip;
    Event<> m_avatar;
    Event<> m_userInfo;
};

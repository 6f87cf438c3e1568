#include "sandbox/accounts.h"

#include <QUuid>

namespace sandbox {

Money& Account::balance(int moneyType)
{
    return moneyType == MoneyType::Second ? user.mk : moneyType == MoneyType::FishCoins ? user.x : user.m;
}

QString Account::newSession()
{
    return user.sessionId = QUuid::createUuid().toString(QUuid::Id128);
}

Accounts::Accounts()
{
    User& user = create(readyUserName, readyPassword).user;
    user.displayName = "LuckyFox";
    user.m = 12'450'000;
    user.vip = 2;
    user.vipPoint = 120;
    user.total_trans = 500'000;

    User& withPhone = create(phoneUserName, phonePassword).user;
    withPhone.displayName = "BraveTiger";
    withPhone.phone = phone;
    withPhone.vip = 3;
    withPhone.vipPoint = 350;
    withPhone.total_trans = 200'000; // so that the first top-up offer does not come up
}

Account& Accounts::create(const QString& userName, const QString& password)
{
    ActiveConfig everything;
    boost::mp11::mp_for_each<json::detail::Members<ActiveConfig>>([&](auto member) {
        if constexpr (std::is_same_v<decltype(everything.*member.pointer), bool&>)
            everything.*member.pointer = true;
    });
    const User user{.userId = QString::number(1001 + m_accounts.size()),
                    .userName = userName,
                    .avatar = "avatar_01",
                    .activeConfig = everything,
                    .m = 1'000'000,
                    .mk = 86'000,
                    .level = 1};
    return m_accounts.emplace_back(Account{user, password});
}

Account* Accounts::find(QString User::*member, const QString& value)
{
    const auto found =
        std::ranges::find(m_accounts, value, [&](const Account& account) { return account.user.*member; });
    return value.isEmpty() || found == m_accounts.end() ? nullptr : &*found;
}

} // namespace sandbox

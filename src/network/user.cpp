#include "network/user.h"

#include "core/broadcast.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "engine/text_format.h"

namespace {

struct LoggedIn : Singleton<LoggedIn> {
    std::optional<User> user;
};

Money User::*balanceMember(int moneyType)
{
    return moneyType == MoneyType::Second ? &User::mk : moneyType == MoneyType::FishCoins ? &User::x : &User::m;
}

} // namespace

std::optional<User>& loggedInUser()
{
    return LoggedIn::Instance().user;
}

Money User::balance(int moneyType) const
{
    return this->*balanceMember(moneyType);
}

void User::setBalance(int moneyType, Money amount)
{
    if (loggedInUser() && loggedInUser()->userId == userId)
        Broadcast::UpdateUserMoney(amount, moneyType);
    this->*balanceMember(moneyType) = amount;
}

void User::UpdateUser(const User& other)
{
    for (const auto text : {&User::userId, &User::displayName, &User::userName, &User::email, &User::phone,
                            &User::fullName, &User::birthday, &User::sex, &User::city, &User::channel, &User::avatar,
                            &User::avatarDefault, &User::sessionId, &User::gameId}) {
        if (!(other.*text).isEmpty())
            this->*text = other.*text;
    }
    exp = other.exp;
    setMoney(other.m);
    setMoney_k(other.mk);
    setXu(other.x);
    for (const auto number :
         {&User::level, &User::vip, &User::win, &User::chd, &User::loginType, &User::roomId, &User::discount})
        this->*number = other.*number;
    clan_name = other.clan_name;
    total_trans = other.total_trans;
    if (other.activeConfig)
        activeConfig = other.activeConfig;
    BroadcastManager<UserMerged>::BroadcastMessage({});
}

QString User::ToString() const
{
    return formatText("User {userId : {0} displayName {1} sessionId {2}}", userId, displayName, maskedSecret);
}

// A balance may also come under its long name, and then goes through the setter.
void User::afterRead(const QJsonObject& object)
{
    json::read(object[u"register"], isRegister);
    for (const auto& [name, moneyType] :
         {std::pair{"money", MoneyType::Main}, {"money_k", MoneyType::Second}, {"xu", MoneyType::FishCoins}}) {
        std::optional<Money> amount;
        if (json::read(object[QLatin1String(name)], amount) && amount)
            setBalance(moneyType, *amount);
    }
}

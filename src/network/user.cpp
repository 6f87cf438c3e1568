/*
 * Keeps the logged-in player's record and decides which incoming balances may change it. Each of
 * the three balances has a stamp, the arrival number of the message that set it last, and admits()
 * compares the current message with it. setBalance() checks, publishes and then stores through
 * storeBalance(), which takes the stamp. logIn() replaces the record and UpdateUser() merges into
 * one, both under that same check.
 */
#include "network/user.h"

#include "core/broadcast.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "core/network/message_order.h"
#include "engine/text_format.h"

#include <array>

namespace {

struct LoggedIn : Singleton<LoggedIn> {
    std::optional<User> user;

    // For each balance, the arrival number of the message that set it last.
    QString stampedUser;
    std::array<quint64, 3> stamps{};

    std::array<quint64, 3>& stampsOf(const QString& userId)
    {
        // Stamps belong to one player: another id clears all three, so the old player's numbers
        // cannot reject the new one's balances.
        if (stampedUser != userId) {
            stampedUser = userId;
            stamps = {};
        }
        return stamps;
    }
};

std::size_t stampIndex(int moneyType)
{
    return moneyType == MoneyType::Second ? 1 : moneyType == MoneyType::FishCoins ? 2 : 0;
}

bool isPlayer(const User& record)
{
    const std::optional<User>& player = loggedInUser();
    return player && player->userId == record.userId;
}

// Whether what the message being handled says of the player's balance is newer than what is stored. Only the
// logged-in record itself takes the message's number, so that reading a copy claims nothing.
bool admits(const User& record, int moneyType, bool takes)
{
    const quint64 arrival = message_order::current();
    // Without an arrival number, or for somebody else's record, there is nothing to compare, so
    // the amount passes.
    if (arrival == 0 || !isPlayer(record))
        return true;
    quint64& stamp = LoggedIn::Instance().stampsOf(record.userId)[stampIndex(moneyType)];
    // An equal number passes, so one message may set a balance twice: with a stamp of 7, message 5
    // is dropped, 7 and 9 pass.
    if (arrival < stamp) {
        LogManager::LogNormal(formatText("A balance from an older message is dropped: type {0}", moneyType));
        return false;
    }
    if (takes && &record == &*loggedInUser())
        stamp = arrival;
    return true;
}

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
    // Checked before publishing, so that a dropped amount is not announced; the stamp is left for
    // storeBalance() to take.
    if (!admits(*this, moneyType, false))
        return;
    if (isPlayer(*this))
        Broadcast::UpdateUserMoney(amount, moneyType);
    storeBalance(moneyType, amount);
}

bool User::storeBalance(int moneyType, Money amount)
{
    if (!admits(*this, moneyType, true))
        return false;
    this->*balanceMember(moneyType) = amount;
    return true;
}

void logIn(User user)
{
    std::optional<User>& player = loggedInUser();
    const bool isSamePlayer = player && player->userId == user.userId;
    for (const int moneyType : {MoneyType::Main, MoneyType::Second, MoneyType::FishCoins}) {
        // A balance that fails the check is replaced in the new record by the stored one, before
        // the whole record is overwritten.
        if (isSamePlayer && !admits(*player, moneyType, true))
            user.*balanceMember(moneyType) = player->balance(moneyType);
    }
    player = std::move(user);
    if (!isSamePlayer) {
        // Runs after the move, because a stamp is taken only for the stored record itself.
        for (const int moneyType : {MoneyType::Main, MoneyType::Second, MoneyType::FishCoins})
            admits(*player, moneyType, true);
    }
}

void User::UpdateUser(const User& other)
{
    for (const auto text : {&User::userId, &User::displayName, &User::userName, &User::email, &User::phone,
                            &User::fullName, &User::birthday, &User::sex, &User::city, &User::channel, &User::avatar,
                            &User::avatarDefault, &User::sessionId, &User::gameId}) {
        // Empty text keeps the old value, while the numbers below are copied even when 0.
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
        // Optional, so that 0 is set as a balance while an amount not read changes nothing.
        std::optional<Money> amount;
        if (json::read(object[QLatin1String(name)], amount) && amount)
            setBalance(moneyType, *amount);
    }
}

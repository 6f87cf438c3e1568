// The player record of login, resume and player-info messages, and the copy of it that is logged in.
#pragma once

#include "core/money.h"
#include "network/active_config.h"

struct User {
    QString userId;
    QString displayName;
    QString userName;
    QString phone;
    QString fullName;
    QString birthday;
    QString sex;
    QString city;
    QString channel;
    QString avatar;
    QString avatarDefault;
    int exp{};
    int discount{};
    QString email;
    qint64 created{};
    Money total_trans{};
    QString bankId;
    QString bankAccount;
    QString bankAccountName;
    QString bankBranchName;
    std::optional<ActiveConfig> activeConfig;
    // The three balances. The client changes them through the setters below.
    Money m{};
    Money mk{};
    Money x{};
    bool spin{};
    int level{};
    int vip{};
    int vipPoint{};
    int win{};
    int chd{};
    bool isRegister{}; // "register" on the wire, which C++ keeps for itself
    int loginType{};
    QString sessionId;
    QString gameId;
    int roomId{};
    bool debug{};
    QString clan_name;

    Money money() const { return m; }
    Money money_k() const { return mk; }
    Money xu() const { return x; }
    // Any type but the second currency and fish coins means the main currency.
    Money balance(int moneyType) const;

    // For a record with the logged-in player's id these publish "UpdateUserMoney" first, and store the amount then.
    //
    // One rule covers every balance of the logged-in player: an amount that a message brings is dropped when a message
    // that came later off the wire has already set that balance. Priority frames, such as payouts, are handed out
    // before older ordinary ones, and the older figure must not overwrite the newer one.
    void setMoney(Money amount) { setBalance(MoneyType::Main, amount); }
    void setMoney_k(Money amount) { setBalance(MoneyType::Second, amount); }
    void setXu(Money amount) { setBalance(MoneyType::FishCoins, amount); }
    void setBalance(int moneyType, Money amount);
    // The same rule, without publishing: for a figure that the screen must not show yet. False when it was dropped.
    bool storeBalance(int moneyType, Money amount);

    bool valid() const { return !userId.isNull() && !userName.isNull(); }
    void UpdateUser(const User& other);
    QString ToString() const;

    void afterRead(const QJsonObject& object);
};
BOOST_DESCRIBE_STRUCT(User, (),
                      (userId, displayName, userName, phone, fullName, birthday, sex, city, channel, avatar,
                       avatarDefault, exp, discount, email, created, total_trans, bankId, bankAccount, bankAccountName,
                       bankBranchName, activeConfig, m, mk, x, spin, level, vip, vipPoint, win, chd, loginType,
                       sessionId, gameId, roomId, debug, clan_name))

// Sent through BroadcastManager after User::UpdateUser.
struct UserMerged {};

// Empty while logged out. Screens reach it as clientConfigs().User.
std::optional<User>& loggedInUser();

// Makes the record the logged-in player's, as a login or a resumed session does. For the same player, a balance that
// the record brings is kept only if no later message has set it meanwhile.
void logIn(User user);

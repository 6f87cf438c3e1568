// What is remembered of the last account login: the user name in the settings, the password in protected storage.
#pragma once

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace SavedLogin {

constexpr auto userNameKey = "username";
constexpr auto passwordKey = "password";

inline QString userName()
{
    return SettingsStore::Instance().text(userNameKey);
}

inline void setUserName(const QString& userName)
{
    SettingsStore::Instance().setText(userNameKey, userName);
    SettingsStore::Instance().save();
}

inline QString password()
{
    return platform().secrets->read(passwordKey);
}

inline void setPassword(const QString& password)
{
    platform().secrets->write(passwordKey, password);
}

inline void forgetPassword()
{
    platform().secrets->remove(passwordKey);
}

} // namespace SavedLogin

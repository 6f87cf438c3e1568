#include "views/lobby/account/password_change.h"

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/lobby/login/saved_login.h"

PasswordChange::PasswordChange(ViewBase* view)
    : changePassApi(view, std::bind_front(&PasswordChange::ChangePassResponse, this))
{
}

void PasswordChange::send(const QString& oldPassword, const QString& newPassword)
{
    m_sent = newPassword.trimmed().toLower();
    DialogManager::ShowLoading(true);
    changePassApi.sendRequest(oldPassword.trimmed().toLower(), m_sent);
}

void PasswordChange::ChangePassResponse(const OkResponse&)
{
    DialogManager::ShowLoading(false);
    if (!SavedLogin::password().isEmpty())
        SavedLogin::setPassword(m_sent);
    DialogManager::announce(LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_SUCCESS"),
                            {this, [this] { onChanged.fire(); }});
}

#include "views/lobby/account/change_user_avatar.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {
const QString prefix = "avatar_";
} // namespace

int ChangeUserAvatar::indexOf(const QString& avatar)
{
    if (!avatar.startsWith(prefix))
        return 0;
    bool isNumber = false;
    const int number = avatar.mid(prefix.size()).toInt(&isNumber);
    return isNumber && number >= 1 && number <= avatarCount ? number - 1 : 0;
}

QString ChangeUserAvatar::nameOf(int index)
{
    return prefix + QString("%1").arg(index + 1, 2, 10, QChar('0'));
}

void ChangeUserAvatar::AwakeView()
{
    for (int i = 0; i < lstAvatarToggle.size(); ++i) {
        lstAvatarToggle[i]->onValueChanged.add(this, [this, i](bool isOn) {
            if (isOn)
                OnAvatarChange(i);
        });
    }
    btnAccept->onClick.add(this, &ChangeUserAvatar::OnAcceptAvatarChange);
    btnBack->onClick.add(this, [this] { onBack.fire(); });
}

void ChangeUserAvatar::onActivated()
{
    ViewBase::onActivated();
    for (int i = 0; i < lstAvatarFace.size(); ++i)
        lstAvatarFace[i]->setAddress(nameOf(i));
    const std::optional<User>& user = loggedInUser();
    avatarIndex = std::min(indexOf(user ? user->avatar : QString()), lstAvatarToggle.size() - 1);
    LogManager::LogNormal("avatarIndex: " + QString::number(avatarIndex));
    if (Toggle* toggle = lstAvatarToggle[avatarIndex])
        toggle->setOn(true);
}

void ChangeUserAvatar::OnAcceptAvatarChange()
{
    if (DialogManager::isLoading())
        return;
    m_sent = nameOf(avatarIndex);
    updateInfoApi.sendRequest(INF2_Request{.avatar = m_sent});
}

void ChangeUserAvatar::UpdateResponse(const OkResponse&)
{
    if (std::optional<User>& user = loggedInUser())
        user->avatar = m_sent;
    Broadcast::UpdateUserAvatar();
    DialogManager::announce(LanguageManager::LoadKey("CHANGE_AVATAR_SUCCESS"), {this, [this] { onBack.fire(); }});
}

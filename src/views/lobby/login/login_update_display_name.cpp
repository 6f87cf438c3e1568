#include "views/lobby/login/login_update_display_name.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "ui/dialog_manager.h"

namespace {
constexpr int shortestName = 4;
constexpr int longestName = 32;
} // namespace

void LoginUpdateDisplayName::AwakeView()
{
    const QString owner = "Tên hiển thị";
    validators = {NonNullValidator(displayName, owner), DisplayNameValidator(displayName, owner),
                  SizeValidator(displayName, owner, shortestName, longestName)};
    btnUpdate->onClick.add(this, &LoginUpdateDisplayName::OnBtnUpdateClicked);
    displayName->onSubmit.add(this, &LoginUpdateDisplayName::OnBtnUpdateClicked);
}

void LoginUpdateDisplayName::ShowDialog(OwnedCallback<> updated)
{
    updatedCallback = std::move(updated);
    displayName->setText({});
    UIPopUp::ShowDialog();
}

void LoginUpdateDisplayName::OnBtnUpdateClicked()
{
    if (DialogManager::isLoading() || !passOrNotify(validators))
        return;
    m_sentName = StringClass::RemoveMultiSpace(displayName->text());
    DialogManager::ShowLoading(true);
    updateInfoApi.sendRequest({.displayName = m_sentName});
}

void LoginUpdateDisplayName::HandleResponse(const OkResponse&)
{
    if (std::optional<User>& user = clientConfigs().User)
        user->displayName = m_sentName;
    Broadcast::UpdateUserInfo();
    ForceHide();
    DialogManager::ShowLoading(false);
    std::exchange(updatedCallback, {})();
}

#include "views/lobby/login/update_display_name_view.h"

#include "config/client_configs.h"
#include "core/tracking_events.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {
constexpr int shortestName = 6;
constexpr int longestName = 12;
} // namespace

void UpdateDisplayNameView::AwakeView()
{
    const QString owner = LanguageManager::LoadKey("TRANFER_NICKNAME");
    validators = {NonNullValidator(tbDisplayName, owner), LowcaseCharacterValidator(tbDisplayName, owner),
                  SizeValidator(tbDisplayName, owner, shortestName, longestName)};
    tbDisplayName->onValueChanged.add(
        this, [this](const QString& text) { tbDisplayName->setText(text.trimmed().toLower()); });
    tbDisplayName->onSubmit.add(this, &UpdateDisplayNameView::OnBtnAcceptClicked);
    btnAccept->onClick.add(this, &UpdateDisplayNameView::OnBtnAcceptClicked);
}

void UpdateDisplayNameView::onActivated()
{
    UIPopUp::onActivated();
    tbDisplayName->setText({});
    TrackingEvents::Instance().Track("Dky_nickname");
}

void UpdateDisplayNameView::OnBtnAcceptClicked()
{
    // The cover stops a second tap while the name is on its way, but not a second Enter.
    if (DialogManager::isLoading() ||
        !passOrShowDialog(validators, LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR")))
        return;
    m_sentName = tbDisplayName->text();
    DialogManager::ShowLoading(true);
    updateDisplayNameApi.sendRequest(m_sentName);
}

void UpdateDisplayNameView::UpdateDisplayNameApiResponse(const MessageResponse& response)
{
    TrackingEvents::Instance().Track("Dky_thanhcong");
    DialogManager::ShowLoading(false);
    DialogManager::announce(response.message);
    if (std::optional<User>& user = clientConfigs().User)
        user->displayName = m_sentName;
    Broadcast::UpdateUserInfo();
    HideDialog();
}

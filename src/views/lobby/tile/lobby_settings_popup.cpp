/*
 * Keeps the settings popup current: AwakeView wires the controls, and onActivated matches the
 * player part and the language toggle to the present state at each opening.
 */
#include "views/lobby/tile/lobby_settings_popup.h"

#include "config/app_config.h"
#include "config/client_configs.h"
#include "config/server_configs.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void LobbySettingsPopup::AwakeView()
{
    lbVersion->setText("v" + serverConfigs().productVersion);
    for (int i = 0; i < languages.size(); ++i)
        languages[i]->onClick.add(this, [this, i] { OnSwitchLanguage(LanguageManager::lstLanguage.value(i)); });
    // The popup ends no session itself; whoever listens to onLogout does.
    btnLogout->onClick.add(this, [this] { onLogout.fire(); });
}

void LobbySettingsPopup::onActivated()
{
    UIPopUp::onActivated();
    playerPart->setVisible(loggedInUser().has_value());
    if (Toggle* current = languages[int(LanguageManager::lstLanguage.indexOf(clientConfigs().CurrentLanguage))])
        current->setOn(true);
}

void LobbySettingsPopup::OnSwitchLanguage(const QString& code)
{
    // Picking the language already in use must not bring up the restart message, whose callback
    // quits the app.
    if (code == clientConfigs().CurrentLanguage)
        return;
    AppVersion::UpdateLanguage(code);
    DialogManager::announce(
        LanguageManager::LoadKey("HOME_CHANGE_LANGUAGE", "Language has been changed, please restart the game!"),
        {&DialogManager::Instance(), [] { platform().device->quit(); }});
}

// The tile lobby's settings: who is logged in, the language, and the way out.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"

class LobbySettingsPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> onLogout;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnSwitchLanguage(const QString& code);

    Ref<Label> lbVersion{this, "version"};
    Ref<> playerPart{this, "playerPart"};
    // In the order of LanguageManager::lstLanguage.
    Refs<Toggle> languages{this, "language"};
    Ref<UIButton> btnLogout{this, "settingsLogout"};
};

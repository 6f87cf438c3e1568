// The player's own popup: the account at a glance with the avatar picker behind it, and the security settings. VIP and
// gift codes open their own screens, when there are any.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/account/change_user_avatar.h"
#include "views/lobby/account/change_user_info_view.h"

class LobbyPopUpPersonal : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnCaNhanClicked();
    void OnBtnChangeInfoClicked(ChangeUserInfoView::Tab tab = ChangeUserInfoView::PasswordTab);

protected:
    void AwakeView() override;

private:
    // Exactly one of the contents is shown.
    void showContent(QQuickItem* content);
    void leaveFor(const QString& screen);
    void logOut();

    Ref<Toggle> tabCaNhan{this, "personalTab"};
    Ref<Toggle> tabChangeInfo{this, "securityTab"};
    Ref<UIButton> tabVIP{this, "personalVip"};
    Ref<UIButton> tabGiftCode{this, "personalGiftCode"};
    Ref<> objCaNhan{this, "personalInfo"};
    Ref<ChangeUserAvatar> objChangeAvatar{this, "avatarPicker"};
    Ref<ChangeUserInfoView> objChangeInfo{this, "security"};

    Ref<UIButton> btnChangeAvatar{this, "changeAvatar"};
    Ref<UIButton> btnVault{this, "personalVault"};
    Ref<UIButton> btnHistory{this, "personalHistory"};
    Ref<UIButton> btnLogout{this, "personalLogout"};
};

// The avatar picker: one choice per built-in avatar, the player's own chosen at the start. The faces are drawn when
// the picker is first shown, not with the popup that holds it.
#pragma once

#include "controllers/api/inf.h"
#include "engine/widgets/toggle.h"
#include "ui/pictures/avatar.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class ChangeUserAvatar : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int avatarCount = 12;

    // "avatar_07" is choice 6. Anything else, or a number beyond the choices, is choice 0.
    static int indexOf(const QString& avatar);
    // Choice 0 is "avatar_01".
    static QString nameOf(int index);

    // After the new avatar has been announced, or when the player goes back.
    Event<> onBack;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnAvatarChange(int index) { avatarIndex = index; }
    void OnAcceptAvatarChange();
    void UpdateResponse(const OkResponse&);

    Refs<Toggle> lstAvatarToggle{this, "avatarChoice"};
    Refs<Avatar> lstAvatarFace{this, "avatarFace"};
    Ref<UIButton> btnAccept{this, "acceptAvatar"};
    Ref<UIButton> btnBack{this, "avatarBack"};

    int avatarIndex = 0;
    QString m_sent;
    UpdateInfoApi updateInfoApi{this, &ChangeUserAvatar::UpdateResponse};
};

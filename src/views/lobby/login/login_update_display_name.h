// The popup that holds up a login until the account has a display name.
#pragma once

#include "controllers/api/inf.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/validators.h"

class LoginUpdateDisplayName : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The callback runs once the name is saved.
    void ShowDialog(OwnedCallback<> updated);

protected:
    void AwakeView() override;

private:
    void OnBtnUpdateClicked();
    void HandleResponse(const OkResponse& response);

    Ref<InputField> displayName{this, "displayName"};
    Ref<UIButton> btnUpdate{this, "saveDisplayName"};
    UpdateInfoApi updateInfoApi{this, &LoginUpdateDisplayName::HandleResponse};

    Validators validators;
    OwnedCallback<> updatedCallback;
    QString m_sentName;
};

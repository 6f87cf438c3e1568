// The prompt for a display name that follows a login into the tile lobby. It takes lower-case names only.
#pragma once

#include "controllers/api/lgi.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/validators.h"

class UpdateDisplayNameView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnBtnAcceptClicked();
    void UpdateDisplayNameApiResponse(const MessageResponse& response);

    Ref<InputField> tbDisplayName{this, "displayName"};
    Ref<UIButton> btnAccept{this, "saveDisplayName"};
    UpdateDisplayNameApi updateDisplayNameApi{this, &UpdateDisplayNameView::UpdateDisplayNameApiResponse};

    Validators validators;
    QString m_sentName;
};

#include "views/lobby/otp/otp_step_view.h"

#include "engine/tween.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void OTPStepView::ShowError(const QString& message)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = message});
}

void OTPStepView::close()
{
    if (dialogPopup && tween::isTweening(dialogPopup))
        ForceHide();
    else
        HideDialog();
}

/*
 * Gives the steps their shared error dialog, send check and closing.
 */
#include "views/lobby/otp/otp_step_view.h"

#include "engine/tween.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void OTPStepView::ShowError(const QString& message)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = message});
}

bool OTPStepView::maySend(const Validators& validators)
{
    // Loading is tested first, so a press during a request brings up no field error.
    return !DialogManager::isLoading() &&
           passOrShowDialog(validators, LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"));
}

void OTPStepView::close()
{
    // While the panel is still moving, the popup is forced away instead of being hidden the usual
    // way.
    if (dialogPopup && tween::isTweening(dialogPopup))
        ForceHide();
    else
        HideDialog();
}

#include "views/lobby/otp/otp_step_view.h"

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void OTPStepView::ShowError(const QString& message)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"), .content = message});
}

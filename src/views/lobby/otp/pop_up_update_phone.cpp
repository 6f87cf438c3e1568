/*
 * Opens the phone page when the button is pressed, then hides the prompt.
 */
#include "views/lobby/otp/pop_up_update_phone.h"

#include "hub/top_manager.h"

void PopUpUpdatePhone::AwakeView()
{
    btnUpdate->onClick.add(this, &PopUpUpdatePhone::OnBtnUpdateClicked);
}

void PopUpUpdatePhone::OnBtnUpdateClicked()
{
    TopManager::ShowChangeUserPhone();
    HideDialog();
}

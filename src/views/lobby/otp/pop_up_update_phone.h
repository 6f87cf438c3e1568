// A prompt that sends the player to the phone page of the security settings.
#pragma once

#include "ui/views/ui_pop_up.h"

class PopUpUpdatePhone : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    void OnBtnUpdateClicked();

    Ref<UIButton> btnUpdate{this, "updatePhone"};
};

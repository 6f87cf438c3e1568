// The mailbox as a popup.
#pragma once

#include "ui/views/ui_pop_up.h"

class MailPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT
};

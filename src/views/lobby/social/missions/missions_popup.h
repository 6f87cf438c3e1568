// The missions as a popup, for the tile lobby.
#pragma once

#include "ui/views/ui_pop_up.h"

class MissionsPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT
};

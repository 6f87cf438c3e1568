// The lobby's ranking page as a popup, for a lobby that has no pages.
#pragma once

#include "ui/views/ui_pop_up.h"

class RankingPopup : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT
};

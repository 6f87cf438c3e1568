// A popup with the tiles of the three classic mini games, for scenes that have no tiles of their own.
#pragma once

#include "ui/views/ui_pop_up.h"

class MiniGameView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static void registerScreen();

protected:
    void AwakeView() override;

private:
    Ref<> tiles{this, "menuTiles"};
};

// The players who are at the table without a seat, as the server lists them, in a popup on either side.
#pragma once

#include "engine/pool.h"
#include "games/xocdia/xoc_dia_standing_row.h"
#include "ui/views/ui_pop_up.h"

class XocDiaStandingView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowPlayers(const QList<xdg::Player>& players, bool isLeft);

private:
    Ref<> content{this, "standingRows"};
    Ref<Label> empty{this, "noneStanding"};
    Pool<XocDiaStandingRow> rows;
};

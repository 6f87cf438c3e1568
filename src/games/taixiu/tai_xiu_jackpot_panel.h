// The jackpot above the table: its amount, the lamps and the bar that lead up to it, and the effect when it is won.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "games/common/mark_row.h"
#include "games/common/two_room_state.h"

class TaiXiuJackpotPanel : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void showEvent(const JackpotEvent& event);
    // Nothing while the table is hidden.
    void ShowJackpotLongLan(const QString& winner, Money amount);

protected:
    void onDeactivated() override { objPotEffect->setVisible(false); }

private:
    Routine celebrate(QString winner, Money amount);

    Ref<Label> txtEventPot{this, "eventPot"};
    Ref<MarkRow> lstEventStreak{this, "eventStreak"};
    Ref<ProgressBar> jpProgress{this, "jpProgress"};
    Ref<> jpFadeEffect{this, "jpReady"};
    Ref<> objPotEffect{this, "potEffect"};
    Ref<> groupPot{this, "groupPot"};
    Ref<Label> potValue{this, "potValue"};
    Ref<Label> potReceiver{this, "potReceiver"};
};

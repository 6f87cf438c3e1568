// The longest winning and losing runs of one play period, and the rules of their prizes.
#pragma once

#include "controllers/api/txm.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/taixiu/tai_xiu_rules.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

// The type and the period are kept apart, so changing one keeps the other for the next request.
class TaiXiuTopStreak : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The values are also the argument with which the popup is opened and the type sent in the
    // request, so their order matters.
    enum Type { wins, losses };

    TaiXiuTopStreak();

    // Opens on today's afternoon.
    void ShowTopStreak(int type);

protected:
    void AwakeView() override;

private:
    void setType(int type);
    void OnTimerSelected(int index);
    void OnBtnTheLeClicked();
    void request();

    Ref<Label> StreakTitle{this, "streakTitle"};
    Ref<Toggle> tgDayThang{this, "streakWins"};
    Ref<Toggle> tgDayThua{this, "streakLosses"};
    Ref<Toggle> tgTheLe{this, "streakRules"};
    Ref<UIButton> btnTimer{this, "period"};
    Ref<Label> txtTimer{this, "periodText"};
    Ref<> popupSelectTime{this, "periodPicker"};
    Refs<UIButton> lstTimer{this, "periodChoice"};
    Ref<> objTheLe{this, "rules"};
    // Its columns refer to currentType, so a change of type must be followed by a new load.
    Table<TXM20_Response> table;

    int currentType = wins;
    int currentSelectTime = 0;
    // Matched by index with the buttons of lstTimer; index 0 is the newest period.
    QList<TaiXiuStreaks::Period> lstTimeString;
};

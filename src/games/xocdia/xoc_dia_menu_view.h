// The table's menu: stand up, leave, sound, support, the rules and the player's past rounds. The dealer cannot leave
// from here, and a player who stands has nothing to stand up from.
#pragma once

#include "config/client_configs.h"
#include "ui/views/ui_pop_up.h"

class XocDiaMenuView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateState(UserStage stage);

    Event<> onStandUp;
    Event<> onLeave;
    Event<> onRules;

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void confirm(const QString& contentKey, Event<>& then);
    void showSound();

    Ref<UIButton> btnStandUp{this, "standUp"};
    Ref<UIButton> btnGoHome{this, "leaveTable"};
    Ref<UIButton> btnSound{this, "tableSound"};
    Ref<UIButton> btnHelp{this, "tableSupport"};
    Ref<UIButton> btnRules{this, "tableRules"};
    Ref<UIButton> btnHistory{this, "tableHistory"};
    Ref<> iconSoundDisable{this, "soundOff"};
};

// How Xoc Dia is played, with what each door pays at the table the player sits at.
#pragma once

#include "engine/widgets/label.h"
#include "ui/views/ui_pop_up.h"

class XocDiaRulesView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto screenName = "xocDiaRules";

    // By door; a door without a rate from the table shows none.
    void ShowRules(const QList<int>& rates);

private:
    Ref<Label> textContent{this, "rulesText"};
};

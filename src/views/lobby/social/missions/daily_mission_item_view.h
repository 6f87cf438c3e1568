// A row of the daily missions: a mission with its progress.
#pragma once

#include "engine/widgets/label.h"
#include "network/mis.h"
#include "ui/widgets/ui_callback_button.h"

class DailyMissionItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDone MEMBER m_isDone NOTIFY isDoneChanged)

public:
    void bind(const Mission& mission, int index);

signals:
    void isDoneChanged();

private:
    Ref<Label> title{this, "missionTitle"};
    Ref<Label> point{this, "missionPoint"};
    Ref<Label> resultPoint{this, "missionProgress"};
    bool m_isDone = false;
};

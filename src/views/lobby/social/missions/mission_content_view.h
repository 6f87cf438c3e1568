// The missions as a page of the tabbed lobby: the check-in, the day's missions and the life missions.
#pragma once

#include "ui/views/base_content_view.h"

class MissionContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Nhiệm vụ"; }
};

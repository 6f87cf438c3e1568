// The scene of the offline demo. It says what it is, and why the portal did not open.
#pragma once

#include "engine/widgets/label.h"
#include "ui/view_base.h"

class DemoHall : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    Ref<Label> lblReason{this, "demoReason"};
};

void registerDemoHall();

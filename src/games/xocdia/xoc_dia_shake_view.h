// The dealer's popup between rounds: the time left before the house shakes, and a button to shake at once.
#pragma once

#include "engine/widgets/progress_bar.h"
#include "ui/views/ui_pop_up.h"

class XocDiaShakeView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The time runs out by itself and sends nothing; only the button asks the server.
    void StartTimer(qint64 milliseconds, Action onShake);

protected:
    void AwakeView() override;

private:
    Routine countDown(double total);

    Ref<ProgressBar> sliderTimeToShake{this, "shakeTime"};
    Ref<UIButton> btnShake{this, "shakeNow"};
    Action clickCallback;
    RoutineHandle m_countdown;
};

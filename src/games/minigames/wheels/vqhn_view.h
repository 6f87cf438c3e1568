// The daily wheel: one free spin that the server grants after a login. The server picks the sector and says what it
// paid; OK on its message closes the wheel.
#pragma once

#include "controllers/api/spd.h"
#include "games/common/prize_wheel.h"
#include "ui/views/ui_pop_up.h"

class VQHNView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnSpinClicked();
    bool canSpin() const { return m_canSpin; }

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void SPNBetResponse(const SPD1_Response& reply);
    void SPNBetErrorResponse(const ErrorMessage& error);
    static Routine ShowResult(QPointer<VQHNView> view, SPD1_Response reply);

    Ref<PrizeWheel> vqmmBig{this, "dailyWheel"};
    Ref<UIButton> btnSpin{this, "dailySpin"};
    SPDSpinApi spdSpinApi{this, &VQHNView::SPNBetResponse, &VQHNView::SPNBetErrorResponse};
    bool m_canSpin = true;
};

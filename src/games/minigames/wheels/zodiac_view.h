// The zodiac wheel that the lobby opens by itself after a login that owes a spin of it. Once its prize has been shown,
// it closes and tells the lobby, which then shows its mini games.
#pragma once

#include "controllers/api/chd.h"
#include "engine/widgets/label.h"
#include "games/common/prize_wheel.h"
#include "ui/views/ui_pop_up.h"

class ZodiacView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The callback runs once the prize has been shown.
    void ShowZodiac(OwnedCallback<> onComplete);
    void OnBtnSpinClicked();

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void ZodiacResponse(const CHD0_Response& reply);
    static Routine ShowResult(QPointer<ZodiacView> view, CHD0_Response reply);

    Ref<PrizeWheel> pivot{this, "zodiacWheel"};
    Ref<UIButton> btnSpin{this, "zodiacSpin"};
    Ref<> popUpResult{this, "zodiacResult"};
    Ref<Label> txtResult{this, "zodiacPrize"};
    ZodiacApi zodiacApi{this, &ZodiacView::ZodiacResponse};
    OwnedCallback<> m_onComplete;
    bool canSpin = true;
};

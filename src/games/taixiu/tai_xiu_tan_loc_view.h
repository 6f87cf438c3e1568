// The popup in which a jackpot's winner chooses how many players get a share of it, and how much is shared.
#pragma once

#include "controllers/api/jps.h"
#include "engine/widgets/label.h"
#include "games/taixiu/share_slider.h"
#include "ui/views/ui_pop_up.h"

class TaiXiuTanLocView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float startingPlace = 0.1f;

    void ShowTanLoc(const JPS1_Push& jackpot);

protected:
    void AwakeView() override;

private:
    void OnProgressCountUserValueChange(double place);
    void OnProgressJPMoneyValueChange(double place);
    // Sends once until the answer comes.
    void OnBtnTanLocClicked();
    void JPSTanLocResponse(const JPS11_Response&);

    Ref<ShareSlider> sliderTanLocCount{this, "shareCountSlider"};
    Ref<ShareSlider> sliderTanLocMoney{this, "shareMoneySlider"};
    Ref<Label> TanLocCount{this, "shareCount"};
    Ref<Label> TanLocMoney{this, "shareMoney"};
    Ref<UIButton> btnTanLoc{this, "confirmShare"};
    JPSTanLocApi tanLocApi{this, &TaiXiuTanLocView::JPSTanLocResponse};

    QString tag;
    int countUser = 0;
    int currentCountUser = 0;
    Money jpMoney = 0;
    Money currentJPMoney = 0;
};

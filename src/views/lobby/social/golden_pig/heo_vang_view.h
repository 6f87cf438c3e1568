// The golden pig: the reward that it holds, the price of smashing it, the time left, and the smash.
#pragma once

#include "controllers/api/hev.h"
#include "engine/widgets/picture.h"
#include "ui/labels/countdown.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"

class HeoVangView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT
    // Only a look: the smash still goes while there is a reward.
    Q_PROPERTY(bool isSmashGrey MEMBER m_isSmashGrey NOTIFY lookChanged)

public:
    // By the player, or by the server's push; a push while it is open changes only how it was opened.
    void ShowHeo(bool isAutoShow);

signals:
    void lookChanged();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void OnHEVGetOfferInfoResponse(const HEV2_Response& response);
    void OnBtnDapHeoClicked();
    void OnHEVRequestGetOfferResponse(const HEV1_Response& response);
    void OnCloseClicked();
    void setSmashGrey(bool isGrey);

    Ref<Label> lbDapBua{this, "pigPrice"};
    Ref<Label> lbReward{this, "pigReward"};
    Ref<Picture> gsGift{this, "pigPicture"};
    UIHoursTimer Timer{this, "pigTime"};
    Ref<UIButton> btnSmash{this, "smashPig"};
    Ref<UIButton> btnClose{this, "close"};

    HEVRequestGetOfferApi requestGetOfferApi{this, &HeoVangView::OnHEVRequestGetOfferResponse};
    HEVGetOfferInfoApi getOfferInfoApi{this, &HeoVangView::OnHEVGetOfferInfoResponse};
    RequestLock smashLock{this, {&btnSmash}};

    // Forgotten at each opening, so that a smash waits for the state of this one.
    std::optional<HEV2_Response> data;
    bool isAutoShow = false;
    bool m_isSmashGrey = true;
};

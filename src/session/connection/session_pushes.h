// The system and player pushes that are heard for the whole run, whichever scene is showing.
#pragma once

#include "controllers/api/hev.h"
#include "controllers/api/inf.h"
#include "controllers/api/mis.h"
#include "controllers/api/sys.h"
#include "controllers/api/tml.h"

class ViewBase;

class SessionPushes {
public:
    // A push that reports an error goes to the owner's error handler.
    explicit SessionPushes(ViewBase* owner);

private:
    UserInfoPushApi userInfoPushApi;
    InfoApi userInfoApi;
    ForceLogOutPushApi forceLogOutPushApi;
    ReceiveGiftApi receiveGiftApi;
    ServerPushMessageApi serverPushMessageApi;
    GameMaintenancePushApi gameMaintenancePushApi;
    GameFinishMaintenancePushApi gameFinishMaintenancePushApi;
    HEVHasOfferPush hasOfferPush;
    MailPushApi mailPushApi;
};

// Makes the authenticator of one-time codes and the VIP page known to the hub.
#pragma once

#include "views/lobby/otp/otp_app_manager.h"
#include "views/lobby/vip/vip_view.h"

inline void registerPlayerServices()
{
    registerOtpScreens();
    registerVipScreen();
}

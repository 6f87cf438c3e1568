// Controllers of service "cam": e-wallets, mobile-money balances and phone cards.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/cam.h"

using CAMEwalletChargeApi = ApiBaseController<"cam", 1, CAM1_Request, CAM1_Response>;
using CAMCardApi = ApiBaseController<"cam", 2, CAM2_Request, CAM2_Response>;
using CAMGetOtpBalaneApi = ApiBaseController<"cam", 3, CAM3_Request, CAM3_Response>;
using CAMBalanceDepositApi = ApiBaseController<"cam", 4, CAM4_Request, CAM4_Response>;
using CAMEwalletCastOutApi = ApiBaseController<"cam", 5, CAM5_Request, CamResponse>;
using CAMCardCashOutApi = ApiBaseController<"cam", 6, CAM6_Request, CamResponse>;

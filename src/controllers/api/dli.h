// Controllers of service "dli": agents, transfers to them and orders from them.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/dli.h"

using GetDLApi = CollectionApiBase<"dli", 0, DLI0_Request, DLI0_Response>;
using JoinClanApi = ApiBaseController<"dli", 1, DLI1_Request, DLI1_Response>;
using TransferGoldToDLApi = ApiBaseController<"dli", 2, DLI2_Request, OkResponse>;
using RefundDLApi = ApiBaseController<"dli", 3, DLI3_Request, OkResponse>; // no screen sends it
using OrderBuyDLApi = ApiBaseController<"dli", 5, DLI5_Request, MessageResponse>;
using OrderBuyBankApi = ApiBaseController<"dli", 6, DLI6_Request, MessageResponse>;

// Controllers of service "bnk": the banks, and cash-out to one.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/bnk.h"
#include "network/inf.h"

using BankTransferInfoApi = CollectionApiBase<"bnk", 0, EmptyRequest, Bank>;
using BankTransferConfirmApi = ApiBaseController<"bnk", 1, BNK1_Request, BNK1_Response>;

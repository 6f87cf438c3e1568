// Controllers of service "cas": cash-out into phone cards.
#pragma once

#include "controllers/player_api.h"
#include "network/cas.h"

using CashOutHistoryApi = PlayerApi<"cas", 0, CashOutRequest, QList<CashOutHistory>>;
using ListCashOutApi = PlayerApi<"cas", 1, CashOutRequest, CashOutListReponse>;
using CashOutDetailApi = PlayerApi<"cas", 2, CashOutRequest, CashOutDetailResponse>;
// A refusal is reported by the form's own handler, which offers the shop for want of money.
using CashOutConfirmApi = PlayerApi<"cas", 3, CashOutConfirmRequest, CashOutConfirmRespone>;

// Controllers of service "tra": top-ups, offers, the cash-in history, VIP rewards and the currency exchange.
#pragma once

#include "controllers/player_api.h"
#include "network/tra.h"

using TRACadApi = PlayerApi<"tra", 0, TRA0_Request, TRA_Response>;
using TRAAndroidApi = PlayerApi<"tra", 1, TRA1_Request, TRA_Response>;
using TRAIOSApi = PlayerApi<"tra", 2, TRA2_Request, TRA_Response>;
using CollectionCardTypeApi = CollectionApiBase<"tra", 3, TRA3_Request, CardType>;
using CashInHistoryApi = CollectionApiBase<"tra", 5, tra::CashInRequest, CashInHistory>;
using SmsListApi = ApiBaseController<"tra", 6, EmptyEntity, SmsConfig>;
using VipApi = CollectionApiBase<"tra", 7, EmptyEntity, Vip>;
using VipReceiveApi = ApiBaseController<"tra", 8, VipReceiveRequest, VipReceiveResponse>;
using CashInExchangeCollectionApi = CollectionApiBase<"tra", 9, tra::CashInRequest, MenhGia>;
using CashInExchangeApi = PlayerApi<"tra", 10, CashInExchangeRequest, CashInExchangeResponse>;
// Written display name first; no screen sends it.
using CashTransferApi = ApiBaseController<"tra", 12, TRA12_Request, OkResponse>;

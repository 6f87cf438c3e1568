// Controllers of service "his": past rounds and transactions.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/his.h"
#include "network/user.h"

using HistoryApi = CollectionApiBase<"his", 0, HIS0_Request, HIS0_Response>;
using MasterHistoryApi = CollectionApiBase<"his", 1, HIS0_Request, HIS0_Response>;
using TXMHistoryDetailApi = ApiBaseController<"his", 2, HIS2_Request, HIS2_Response>;
using PKMHistoryApi = CollectionApiBase<"his", 3, HIS3_Request, HIS3_Response>;
using LHOHistoryDetailApi = ApiBaseController<"his", 4, HIS2_Request, LHOHistory>;
using SPNHistoryApi = CollectionApiBase<"his", 6, HIS6_Request, HIS6_Response>;
using LhoHistoryApi = CollectionApiBase<"his", 7, HIS0_Request, LhoHistoryResponse>;
using XDMHistoryApi = CollectionApiBase<"his", 8, HIS3_Request, XDMGameHistory>;
using BctHistoryApi = CollectionApiBase<"his", 8, HIS3_Request, QJsonValue>;

// Always asks for the logged-in player.
class TransactionHistoryApi : public ApiBaseController<"his", 8, HIS8_Request, HIS8_Response> {
public:
    using ApiBaseController::ApiBaseController;

    // Hides the inherited sendRequest, so callers pass a page and cannot choose the player. With
    // nobody logged in, value_or supplies a default User and its userId is sent, instead of an
    // empty optional being read. The braces fill HIS8_Request by position, so the user id must
    // stay ahead of the page.
    void sendRequest(int page) { send({loggedInUser().value_or(User()).userId, page}); }
};

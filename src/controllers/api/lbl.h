// Controllers of service "lbl": the lobbies of a game.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/lbl.h"

using LobbyListApics = ApiBaseController<"lbl", 0, LBL0_Request, LBL0_Response>;

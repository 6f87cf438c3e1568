// Controllers of service "kst": the vault.
#pragma once

#include "controllers/player_api.h"
#include "network/kst.h"

using CurrentGoldInVaultApi = PlayerApi<"kst", 0, KST0_Request, KST0_Response>;
using SendGoldToVaultApi = PlayerApi<"kst", 1, KST1_Request, KST1_Response>;
using DrawGoldFromVaultApi = PlayerApi<"kst", 2, KST2_Request, KST2_Response>;

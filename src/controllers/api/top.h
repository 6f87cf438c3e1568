// Controllers of service "top": the rankings that the game server keeps.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/top.h"

using TopApi = CollectionApiBase<"top", 0, TopGameRequest, TopPlayerResponse>;
using TopHonorApi = CollectionApiBase<"top", 1, TopRequest, TopHonorResponse>;
using TopTXApi = CollectionApiBase<"top", 1, TopGameRequest, TopTXResponse>;
using TopJPApi = CollectionApiBase<"top", 2, TopRequest, TopJPResponse>;

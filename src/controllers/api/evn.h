// Controllers of service "evn": the events that are running.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/evn.h"

using GetEventApi = CollectionApiBase<"evn", 0, EmptyRequest, EventEntity>;
using GetNewEventApi = CollectionApiBase<"evn", 1, EmptyRequest, NewEventEntity>;
using NewEventTopHonorApi = CollectionApiBase<"evn", 2, EVN2_Request, EVN2_Response>;

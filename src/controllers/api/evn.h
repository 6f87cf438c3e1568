// Controllers of service "evn": the events that are running.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/evn.h"

using GetEventApi = CollectionApiBase<"evn", 0, EmptyRequest, EventEntity>;

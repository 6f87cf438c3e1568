// Service "hev": the golden-pig offer.
#pragma once

#include "network/common.h"

// It only says that an offer is waiting.
using HEV0_Push = EmptyEntity;

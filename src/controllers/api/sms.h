// Controllers of service "sms": ask for a code by text message.
#pragma once

#include "controllers/player_api.h"
#include "network/sms.h"

// To the phone of the account.
using GetOTPViaSMSApi = PlayerApi<"sms", 0, SMS0_Request, SMS0_Response>;
// To a phone that is about to become the account's.
using GetOTPByPhoneNumberApi = PlayerApi<"sms", 0, SMS1_Request, SMS0_Response>;

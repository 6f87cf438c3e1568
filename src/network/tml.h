// Service "tml": the mailbox.
#pragma once

#include "core/json.h"

struct TML3_Push {
    int total{}; // unread mails
};
BOOST_DESCRIBE_STRUCT(TML3_Push, (), (total))

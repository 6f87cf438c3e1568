// Service "ofr": special offers.
#pragma once

#include "network/common.h"

struct OFR1_Response {
    int time_stamp{}; // the seconds left of the current offer
};
BOOST_DESCRIBE_STRUCT(OFR1_Response, (), (time_stamp))

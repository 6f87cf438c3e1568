// Service "ofr": special offers.
#pragma once

#include "network/common.h"

struct OFR1_Response {
    int time_stamp{}; // the seconds left of the current offer
};
BOOST_DESCRIBE_STRUCT(OFR1_Response, (), (time_stamp))

// Of both lists: 1 asks for the special offers; the new-user quests always send 0.
struct OFR0_Request {
    int type{};
};
BOOST_DESCRIBE_STRUCT(OFR0_Request, (), (type))

namespace OfferStatus {
constexpr int Claimable = 1;
constexpr int Received = 2;
} // namespace OfferStatus

// A special offer or a new-user quest.
struct OFR0_Response {
    int offer_id{};
    QString title;
    QString content;
    QString value;    // the reward, as the server words it
    int time_stamp{}; // the seconds left; 0 or less is over
    int status{};     // an OfferStatus, or not claimable
    QString current;
    QString total;
};
BOOST_DESCRIBE_STRUCT(OFR0_Response, (), (offer_id, title, content, value, time_stamp, status, current, total))

struct OFR2_Request {
    int offer_id{};
};
BOOST_DESCRIBE_STRUCT(OFR2_Request, (), (offer_id))

using OFR2_Response = MessageResponse;

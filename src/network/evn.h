// Service "evn": the events that are running.
#pragma once

#include "network/common.h"

struct EventItem {
    QString title;     // the game
    QString sub_title; // the event
    QString time;
    QString thumb;
    QString images; // the address of the rules picture
};
BOOST_DESCRIBE_STRUCT(EventItem, (), (title, sub_title, time, thumb, images))

// Also a row of the web's banner list.
struct EventEntity {
    QString imageUrl;
    QString contentUrl;
    int event_id{}; // 1 to 13 are built in, higher ones are custom
    EventItem item;
};
BOOST_DESCRIBE_STRUCT(EventEntity, (), (imageUrl, contentUrl, event_id, item))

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

// An event of the events page.
struct NewEventEntity {
    QString id;
    QString name;
    QString imageUrl;
    QString eventTime;
    QString target;
    QString content;
    QString topName;
    QStringList timeFilter; // the periods whose honours can be asked for
    QStringList tableName;  // the honour table's headings
};
BOOST_DESCRIBE_STRUCT(NewEventEntity, (),
                      (id, name, imageUrl, eventTime, target, content, topName, timeFilter, tableName))

struct EVN2_Request {
    QString eventId;
    QString timeFilter;
};
BOOST_DESCRIBE_STRUCT(EVN2_Request, (), (eventId, timeFilter))

// A row of an honour table, a cell for each heading.
struct EVN2_Response {
    QStringList content;
};
BOOST_DESCRIBE_STRUCT(EVN2_Response, (), (content))

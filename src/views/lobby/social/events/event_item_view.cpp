/*
 * Copies an event's texts into the row's labels and starts the routine that loads its thumbnail.
 */
#include "views/lobby/social/events/event_item_view.h"

#include "ui/pictures/image_loader.h"

void EventItemView::bind(const EventEntity& event, int)
{
    // Names the row by its event: id 15 gives "event15".
    setObjectName("event" + QString::number(event.event_id));
    lblGameName->setText(event.item.title);
    lblEventName->setText(event.item.sub_title);
    lblTime->setText(event.item.time);
    start(ImageLoader::HTTPLoadAvatarImage(Icon.get(), event.item.thumb));
}

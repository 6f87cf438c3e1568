/*
 * Fills a title button from its event and signals a change of the chosen mark.
 */
#include "views/lobby/social/events/new_event_title_view.h"

#include "ui/pictures/image_loader.h"

void NewEventTitleView::bind(const NewEventEntity& event, int index)
{
    setObjectName("newEvent" + QString::number(index));
    txtEventName->setText(event.name);
    if (!event.imageUrl.isEmpty())
        start(ImageLoader::HTTPLoadAvatarImage(EventIcon.get(), event.imageUrl));
}

void NewEventTitleView::setChosen(bool isChosen)
{
    // std::exchange stores the new value and returns the old, so setting the same value twice
    // emits once.
    if (std::exchange(m_isChosen, isChosen) != isChosen)
        emit isChosenChanged();
}

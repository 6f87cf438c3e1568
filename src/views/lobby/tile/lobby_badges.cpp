#include "views/lobby/tile/lobby_badges.h"

namespace {

void showCount(Label* badge, qsizetype count)
{
    badge->setText(QString::number(count));
    badge->setVisible(count > 0);
}

} // namespace

LobbyBadges::LobbyBadges(ViewBase* view)
    : mail(view, "newMailCount"),
      newEventCount(view, "newEventCount"),
      getEventApi(view, [this](const QList<EventEntity>& events) { showCount(newEventCount, events.size()); })
{
}

void LobbyBadges::clear()
{
    mail.clear();
    showCount(newEventCount, 0);
}

#include "views/lobby/tile/lobby_badges.h"

#include "network/user.h"

namespace {

void showCount(Label* badge, qsizetype count)
{
    badge->setText(QString::number(count));
    badge->setVisible(count > 0);
}

qsizetype unreadOf(const QList<Mail>& mails)
{
    return std::ranges::count_if(mails, &Mail::isUnread);
}

void requestMail(GetMailsApi& api, int kind)
{
    if (const std::optional<User>& user = loggedInUser())
        api.sendRequest(user->userId, kind);
}

} // namespace

LobbyBadges::LobbyBadges(ViewBase* view)
    : newMailCount(view, "newMailCount"),
      newEventCount(view, "newEventCount"),
      getEventApi(view, [this](const QList<EventEntity>& events) { showCount(newEventCount, events.size()); }),
      systemMailApi(view, std::bind_front(&LobbyBadges::onSystemMail, this)),
      personalMailApi(view, std::bind_front(&LobbyBadges::onPersonalMail, this)),
      mailPushApi(view, [this](const TML3_Push&) {
          if (loggedInUser())
              UpdateMail();
      })
{
}

void LobbyBadges::UpdateMail()
{
    showCount(newMailCount, 0);
    requestMail(systemMailApi, MailKind::System);
}

void LobbyBadges::clear()
{
    showCount(newMailCount, 0);
    showCount(newEventCount, 0);
}

void LobbyBadges::onSystemMail(const QList<Mail>& mails)
{
    m_unreadSystemMail = unreadOf(mails);
    showCount(newMailCount, m_unreadSystemMail);
    requestMail(personalMailApi, MailKind::Personal);
}

void LobbyBadges::onPersonalMail(const QList<Mail>& mails)
{
    showCount(newMailCount, m_unreadSystemMail + unreadOf(mails));
}

/*
 * Counts in two steps: UpdateMail resets the badge and asks for the system mail, whose reply shows
 * a first number and asks for the personal mail, whose reply shows the sum. A push starts the
 * count over, but only while somebody is logged in.
 */
#include "views/common/mail_count.h"

#include "network/user.h"

namespace {

qsizetype unreadOf(const QList<Mail>& mails)
{
    return std::ranges::count_if(mails, &Mail::isUnread);
}

void requestMail(GetMailsApi& api, int kind)
{
    // Without a user nothing is sent, so after UpdateMail the badge stays hidden at 0.
    if (const std::optional<User>& user = loggedInUser())
        api.sendRequest(user->userId, kind);
}

} // namespace

MailCount::MailCount(ViewBase* view, const char* badgeName)
    : badge(view, badgeName),
      systemMailApi(view, std::bind_front(&MailCount::onSystemMail, this)),
      personalMailApi(view, std::bind_front(&MailCount::onPersonalMail, this)),
      mailPushApi(view, [this](const TML3_Push&) {
          if (loggedInUser())
              UpdateMail();
      })
{
}

void MailCount::show(qsizetype count)
{
    m_count = count;
    badge->setText(QString::number(count));
    badge->setVisible(count > 0);
}

void MailCount::UpdateMail()
{
    show(0);
    requestMail(systemMailApi, MailKind::System);
}

void MailCount::clear()
{
    show(0);
}

void MailCount::onSystemMail(const QList<Mail>& mails)
{
    m_unreadSystemMail = unreadOf(mails);
    show(m_unreadSystemMail);
    requestMail(personalMailApi, MailKind::Personal);
}

void MailCount::onPersonalMail(const QList<Mail>& mails)
{
    // With 2 unread system mails and 3 unread personal ones the badge goes from 2 to 5.
    show(m_unreadSystemMail + unreadOf(mails));
}

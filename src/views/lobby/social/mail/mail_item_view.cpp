/*
 * Fills a row from a mail and tells QML when the read state really changes.
 */
#include "views/lobby/social/mail/mail_item_view.h"

#include "ui/language_manager.h"

void MailItemView::bind(const Mail& mail, int index)
{
    setObjectName("mail" + QString::number(index));
    txtMailTitle->setMarkup("<color=#ff6b6b>{0}: </color>{1}", LanguageManager::LoadKey("USER_MAIL_SYSTEM", "System"),
                            mail.title);
    // Set at each binding, so a row reused after markOpened takes the state of its new mail.
    setRead(!mail.isUnread());
    objNew->setVisible(mail.isUnread());
}

void MailItemView::setRead(bool isRead)
{
    if (std::exchange(m_isRead, isRead) != isRead)
        emit isReadChanged();
}

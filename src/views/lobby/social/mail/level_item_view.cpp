/*
 * Fills a row from a mail; the index serves only its object name, levelMail0 for the first.
 */
#include "views/lobby/social/mail/level_item_view.h"

void LevelItemView::bind(const Mail& mail, int index)
{
    setObjectName("levelMail" + QString::number(index));
    txtMailTitle->setText(mail.title);
    txtMailContent->setText(mail.message);
    objActive->setVisible(mail.isActive);
}

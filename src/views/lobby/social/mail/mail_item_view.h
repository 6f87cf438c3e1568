// One row of the mailbox: the mail's title, greyed once it has been opened, with a mark while it is unread.
#pragma once

#include "engine/widgets/label.h"
#include "network/tml.h"
#include "ui/widgets/ui_callback_button.h"

class MailItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRead MEMBER m_isRead NOTIFY isReadChanged)

public:
    void bind(const Mail& mail, int index);
    // Once it has been opened; the unread mark stays until the list is asked again.
    void markOpened() { setRead(true); }

signals:
    void isReadChanged();

private:
    void setRead(bool isRead);

    Ref<Label> txtMailTitle{this, "mailTitle"};
    Ref<> objNew{this, "mailNew"};
    bool m_isRead = false;
};

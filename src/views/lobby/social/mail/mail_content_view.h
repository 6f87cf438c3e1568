// The mailbox as a page of the tabbed lobby.
#pragma once

#include "ui/views/base_content_view.h"

class MailContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Thư"; }
};

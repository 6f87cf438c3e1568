// The home page of the tabbed lobby. Its tiles, banners and jackpots look after themselves.
#pragma once

#include "ui/views/base_content_view.h"

class LobbyContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return {}; }
};

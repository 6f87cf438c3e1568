#pragma once

#include "ui/view_base.h"

// The layer above the lobby that holds the guide and its close target.
class BotChatView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
};

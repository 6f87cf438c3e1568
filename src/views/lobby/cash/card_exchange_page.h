// The card exchange as a page of its own, for the lobbies that have no content pages.
#pragma once

#include "ui/views/ui_page.h"

class CardExchangePage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
};

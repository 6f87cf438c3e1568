// The player's past hands of mini poker, with each hand drawn as its cards.
#pragma once

#include "network/card.h"
#include "views/common/tables/web_list_popup.h"

WebBoard miniPokerHistory();

// A hand as the history writes it, "1_0-13_3": rank and suit in decimal, cards apart by "-". What cannot be read is
// skipped.
QList<Card> cardsOfHistory(const QString& result);

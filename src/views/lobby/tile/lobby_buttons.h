// Where each of the tile lobby's buttons leads, apart from the games.
#pragma once

#include "engine/lifetime.h"

class QQuickItem;

// Finds the buttons by name below the root. One whose screen is not registered is hidden.
void bindLobbyButtons(QQuickItem* root, const OwnedCallback<>& beforeLeaving);

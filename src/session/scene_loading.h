// Changes the scene in a way that never strands the player: a bundle that does not arrive can be tried again.
#pragma once

#include "engine/lifetime.h"

// The progress is in percent. A scene that is not registered does not open.
void loadScene(const QString& bundle, const QString& sceneName, const OwnedCallback<int>& progress = {});

// The dialog after a download without which the client cannot go on.
void offerDownloadRetry(OwnedCallback<> retry);

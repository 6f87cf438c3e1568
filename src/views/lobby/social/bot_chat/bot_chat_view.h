#pragma once

#include "ui/view_base.h"

// The layer above the lobby that holds the guide and its close target. The guide belongs to the lobby: over a game
// it would lie on the game's own controls, so a game's scene puts it out of sight and the lobby's brings it back.
class BotChatView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Shows the guide, at once over the lobby, or when the lobby next shows.
    void open();

protected:
    void AwakeView() override;

private:
    void show();

    bool m_awayFromLobby = false; // shown, then put out of sight by a scene other than the lobby
};

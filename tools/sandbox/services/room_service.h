// Services "lbl", "rol", "rom" and "tol": lobbies, their rooms and stakes, invitations and leaving.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

// Entering a table is answered by the game that owns the table.
class RoomService : public Service {
public:
    explicit RoomService(Sandbox& sandbox);

    // Before the reply, so that a game can still pay out what the leaver has coming.
    Event<Connection*, int> onLeave; // with the room id

private:
    void serveLists();
    void serveRooms();
    QList<Connection*> playersOnline() const;
};

} // namespace sandbox

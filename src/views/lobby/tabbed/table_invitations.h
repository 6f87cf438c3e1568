// Asks the player about the invitations to Xoc Dia tables that the server pushes.
#pragma once

#include "controllers/api/rom.h"

class TableInvitations : public QObject {
public:
    explicit TableInvitations(ControllerOwner* view);

private:
    void GameInvitePush(const ROM3_Push& invitation);
    void AcceptInvite(const ROM3_Push& invitation);

    GameInvitePushApi gameInvitePushApi;
    bool isDontShowAgain = false;
};

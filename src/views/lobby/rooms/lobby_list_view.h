// The lobbies of Xoc Dia, one of which is selected, and how many players are online.
#pragma once

#include "controllers/api/lbl.h"
#include "engine/widgets/label.h"
#include "ui/lists/list_status.h"
#include "views/lobby/rooms/sliding_list_view.h"

// Listeners learn of the selection through onLobbyChange alone, including the first one, which is
// made while the rows are set up.
class LobbyListView : public SlidingListView {
    Q_OBJECT
    QML_ELEMENT

public:
    LobbyListView();

    void handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage) override;

    // Fires when the selection changes; a tap on the selected lobby stays silent.
    Event<RoomLobby> onLobbyChange;

protected:
    void AwakeView() override { status->onRetry.add(this, &LobbyListView::requestLobbies); }
    void onActivated() override;
    void setUpRow(QQuickItem* row, int index) override;

private:
    void requestLobbies();
    void handleListLobbyResponse(const LBL0_Response& response);
    void ChangeLobbySelected(int index);

    Ref<Label> txtOnline{this, "online"};
    Ref<ListStatus> status{this, "listStatus"};
    LobbyListApics lobbyApi{this, &LobbyListView::handleListLobbyResponse};

    // Rows refer to it by index, so it is replaced before they are set up.
    QList<RoomLobby> lstLobby;
    // Empty after each answer until row 0 is set up, which keeps "none yet" apart from index 0.
    std::optional<int> currentLobby;
};

// The rooms of one lobby. A lobby's rooms are fetched once and shown again from memory.
#pragma once

#include "controllers/api/lbl.h"
#include "controllers/api/rol.h"
#include "ui/lists/list_status.h"
#include "views/lobby/rooms/sliding_list_view.h"

class RoomListView : public SlidingListView {
    Q_OBJECT
    QML_ELEMENT

public:
    RoomListView();

    void OnLobbyChange(const RoomLobby& lobby);
    void handleErrorMessage(const QString&, int, const ErrorMessage&) override { status->showFailed(); }

protected:
    void AwakeView() override { status->onRetry.add(this, &RoomListView::RequestRoomApi); }
    void onActivated() override;
    void setUpRow(QQuickItem* row, int index) override;

private:
    void RequestRoomApi();
    void handleListRoomResponse(const QList<Room>& rooms);

    Ref<ListStatus> status{this, "listStatus"};

    // A new one for every request, so that the late reply for another lobby finds nobody listening.
    std::optional<RoomListApi> roomListApi;
    QHash<QString, QList<Room>> m_roomsOfLobby;
    std::optional<QString> currentLobby;
    // The rows alternate on from one list to the next.
    int currentIndex = 0;
    int m_roomsShown = 0;
};

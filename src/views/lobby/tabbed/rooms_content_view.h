// The page of the tabbed lobby that lists Xoc Dia's lobbies beside the rooms of the selected one.
#pragma once

#include "ui/views/base_content_view.h"
#include "views/lobby/rooms/lobby_list_view.h"
#include "views/lobby/rooms/room_list_view.h"

class RoomsContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return {}; }

    void Hide(Action callback) override
    {
        roomList->Hide({});
        lobbyList->Hide(std::move(callback));
    }

protected:
    void AwakeView() override { lobbyList->onLobbyChange.add(roomList.get(), &RoomListView::OnLobbyChange); }

private:
    Ref<LobbyListView> lobbyList{this, "lobbyList"};
    Ref<RoomListView> roomList{this, "roomList"};
};

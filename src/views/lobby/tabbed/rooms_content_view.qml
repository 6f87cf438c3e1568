import QtQuick
import Portal.Lobby

RoomsContentView {
    anchors.fill: parent

    LobbyListViewLayout { id: lobbies; objectName: "lobbyList"; height: parent.height }
    RoomListViewLayout { objectName: "roomList"; anchors { fill: parent; leftMargin: lobbies.width + 20 } }
}

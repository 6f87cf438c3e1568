import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyListView {
    implicitWidth: 280

    Panel { anchors.fill: parent }
    Label { x: 20; y: 8; width: 130; height: 52; text: Lang.t("ROOMS_ONLINE"); color: Theme.muted; size: 22 }
    Label {
        objectName: "online"
        anchors { right: parent.right; rightMargin: 20 }
        y: 8
        width: 100
        height: 52
        bold: true
        color: Theme.success
        align: Text.AlignRight
    }
    ScrollArea {
        id: list
        anchors { fill: parent; margins: Theme.gap; topMargin: 64 }

        Column { objectName: "rows"; width: list.width; spacing: Theme.gap; bottomPadding: 4 }
    }
    ListStatusLayout { anchors.fill: list }
}

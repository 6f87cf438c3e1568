import QtQuick
import Portal.Ui
import Portal.Lobby

RoomListView {
    Panel { anchors.fill: parent }
    Row {
        anchors { left: list.left; right: list.right }
        y: 8

        Repeater {
            model: [Lang.t("ROOMS_ROOM"), Lang.t("ROOMS_STAKE"), Lang.t("ROOMS_PLAYERS"), Lang.t("ROOMS_MIN_MONEY")]

            Label {
                required property string modelData

                width: (parent?.width ?? 0) / 4
                height: 52
                text: modelData
                size: 22
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }
        }
    }
    ScrollArea {
        id: list
        anchors { fill: parent; margins: Theme.gap; topMargin: 64 }

        Column { objectName: "rows"; width: list.width }
    }
    ListStatusLayout { anchors.fill: list; emptyText: Lang.t("ROOMS_EMPTY") }
}

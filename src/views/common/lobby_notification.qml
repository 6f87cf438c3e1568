// A dark strip through which the notices run.
import QtQuick
import Portal.Ui
import Portal.Views

LobbyNotification {
    objectName: "marquee"
    implicitWidth: 1232
    implicitHeight: 40

    Rectangle { anchors.fill: parent; radius: height / 2; color: "#99050310" }
    Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; source: "emoji/📣" }
    Item {
        anchors { fill: parent; leftMargin: 54; rightMargin: 18 }
        clip: true

        Label { objectName: "notice"; x: parent.width / 2; height: parent.height; size: 22 }
    }
}

import QtQuick
import Portal.Ui

DropDownList {
    id: root

    property real maximumHeight: 360

    visible: false
    z: 10
    implicitWidth: 360
    implicitHeight: Math.min(maximumHeight, rows.height + 16)
    rowWidth: rows.width

    Panel { anchors.fill: parent; radius: Theme.radius }
    Blocker {}
    ScrollArea {
        anchors { fill: parent; margins: 8 }

        Column { id: rows; objectName: "rows"; width: root.width - 16; spacing: 4 }
    }
}

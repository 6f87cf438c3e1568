// One of several pictures to choose from, grey until it is chosen.
import QtQuick
import Portal.Ui

ToggleBase {
    id: root

    property alias source: picture.source

    exclusive: true
    implicitWidth: 72
    implicitHeight: 72

    Plate { anchors.fill: parent; lineColor: root.isOn ? Theme.gold : Theme.violetLine }
    Picture { id: picture; anchors { fill: parent; margins: 12 } grey: !root.isOn }
}

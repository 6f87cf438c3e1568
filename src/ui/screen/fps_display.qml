import QtQuick
import Portal.Ui

FPSDisplay {
    id: root

    property color textClr: "white"

    anchors.fill: parent

    Label { objectName: "frameRate"; width: root.width; size: Math.floor(root.height * 2 / 100); color: root.textClr }
}

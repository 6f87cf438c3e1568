import QtQuick
import Portal.Minigames

VongQuayContentView {
    anchors.fill: parent

    Item {
        objectName: "wheelTileArea"
        anchors.centerIn: parent
        width: 420
        height: 440
    }
}

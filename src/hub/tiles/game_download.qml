import QtQuick
import Portal.Hub

GameDownload {
    id: root

    implicitWidth: 220
    implicitHeight: 214

    GameFace { anchors.fill: parent; button: root }
}

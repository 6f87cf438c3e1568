import QtQuick
import Portal.Hub

GameDownloader {
    id: root

    width: 188
    height: 172

    GameFace { anchors.fill: parent; button: root; showsWinRate: false }
}

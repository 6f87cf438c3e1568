// A collectible on its way from a reel to its meter.
import QtQuick
import Portal.Ui

Node {
    id: root

    property string source: ""

    anchors.centerIn: parent
    width: 56
    height: 56

    // Drawn at the size of a reel cell's picture and scaled down, so that the picture that the reel drew serves.
    Picture { anchors.centerIn: parent; width: 74; height: 74; scale: root.width / width; source: root.source }
}

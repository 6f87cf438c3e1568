// A collectible on its way from a reel to its meter.
import QtQuick
import Portal.Ui

Node {
    id: root

    property string source: ""

    anchors.centerIn: parent
    width: 56
    height: 56

    Picture { anchors.fill: parent; source: root.source }
}

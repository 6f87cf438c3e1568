import QtQuick
import Portal.Ui
import Portal.Hub

GameHost {
    anchors.fill: parent

    // It only dims: the scene stays usable around the windows.
    Rectangle { objectName: "backgroundCover"; anchors.fill: parent; z: -1; color: Theme.dim; visible: false }
}

// A bar that fills from the left.
import QtQuick
import Portal.Ui

ProgressBarBase {
    id: root

    property color color: Theme.success

    implicitWidth: 240
    implicitHeight: 14

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border.color: Theme.violet }
    Rectangle {
        width: Math.max(height, root.width * root.value)
        height: root.height
        radius: height / 2
        color: root.color
        visible: root.value > 0
    }
}

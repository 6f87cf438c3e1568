// A rounded, raised surface with a rim: what panels, buttons and pills are made of.
import QtQuick
import Portal.Ui

Item {
    id: root

    property color topColor: Theme.violet
    property color bottomColor: Theme.violetDark
    property color lineColor: Theme.violetLine
    property real lineWidth: 2
    property real radius: Theme.radius
    property real lift: 4

    Rectangle {
        y: root.lift
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.shadow
        visible: root.lift > 0
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: root.lineColor
        border.width: root.lineWidth
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
    }
}

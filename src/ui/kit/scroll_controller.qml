// An upright slider that keeps in step with a scroll area.
import QtQuick
import Portal.Ui

ControlBase {
    id: root

    required property Flickable scrollRect

    readonly property real range: Math.max(0, scrollRect.contentHeight - scrollRect.height)
    readonly property real travel: height - knob.height

    function follow(y: real) {
        scrollRect.contentY = range * Math.max(0, Math.min(1, (y - knob.height / 2) / travel))
    }

    implicitWidth: Theme.touch
    implicitHeight: scrollRect.height

    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 8; height: root.height; radius: 4; color: Theme.row }
    Plate {
        id: knob
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.range > 0 ? root.travel * root.scrollRect.contentY / root.range : 0
        width: 32
        height: 48
        lineColor: Theme.gold
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.follow(mouse.y)
        onPositionChanged: mouse => root.follow(mouse.y)
    }
}

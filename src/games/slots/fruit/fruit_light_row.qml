// A row of three multiplier lights, of which one is lit while the row runs and when it stops.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

Row {
    id: row

    property string name
    property string title
    property color tint

    spacing: 10

    Label {
        width: 90
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        size: Theme.textSmall
        color: Theme.muted
        fit: true
    }
    Repeater {
        model: 3
        Rectangle {
            id: lamp
            required property int index
            width: 56
            height: 34
            radius: 17
            color: "#1b0f2e"
            border.color: Theme.violetLine
            border.width: 2

            Rectangle {
                objectName: row.name + lamp.index
                anchors.fill: parent
                radius: 17
                visible: false
                color: row.tint
                border.color: Theme.goldLight
                border.width: 2
            }
        }
    }
}

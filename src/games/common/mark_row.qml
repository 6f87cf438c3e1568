pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Games

MarkRow {
    id: root

    property int count: 7
    property color color: Theme.gold

    width: lamps.width
    height: 14

    Row {
        id: lamps
        spacing: 6

        Repeater {
            model: root.count

            Rectangle {
                required property int index

                width: root.height
                height: root.height
                radius: height / 2
                color: index < root.value ? root.color : Theme.shadow
                border.color: Qt.darker(root.color, 1.6)
            }
        }
    }
}

// A throw: three dice side by side.
pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Bautom

BCCHistoryItemView {
    id: item

    property int dieSize: 56
    // A frame behind the dice, gold for the newest throw of a strip.
    property bool framed: false
    property bool newest: false

    implicitWidth: dice.width
    implicitHeight: dieSize

    Rectangle {
        anchors { fill: parent; margins: -6 }
        radius: 10
        visible: item.framed
        color: item.newest ? "#66c2410c" : Theme.row
        border { width: item.newest ? 2 : 0; color: Theme.gold }
    }
    Row {
        id: dice

        spacing: item.dieSize / 8

        Repeater {
            model: 3

            XucXacItemLayout {
                required property int index

                objectName: "die" + index
                width: item.dieSize
                height: item.dieSize
            }
        }
    }
}

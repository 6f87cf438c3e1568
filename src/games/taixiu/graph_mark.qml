// A round on a graph: dark for big, light for small, with its number when it has one. Where several lines share a
// value, each draws one upright slice of the mark, and the last of them the number.
import QtQuick
import Portal.Ui

Item {
    id: mark

    property bool isBig
    property int value: -1
    property color tint: isBig ? "#8f1c2e" : Theme.text
    property int slice: 0
    property int slices: 1

    width: 34
    height: 34

    Item {
        x: Math.round(mark.width * mark.slice / mark.slices)
        width: Math.round(mark.width * (mark.slice + 1) / mark.slices) - x
        height: mark.height
        clip: mark.slices > 1

        Rectangle {
            x: -parent.x
            width: mark.width
            height: mark.height
            radius: width / 2
            color: mark.tint
            border { color: Theme.gold; width: 2 }
        }
    }
    Label {
        anchors.centerIn: parent
        size: Theme.textSmall
        bold: true
        color: mark.isBig ? Theme.text : Theme.night
        text: mark.value >= 0 ? mark.value : ""
        visible: mark.value >= 0 && mark.slice === mark.slices - 1
    }
}

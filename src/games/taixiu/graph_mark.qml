// A round on a graph: dark for big, light for small, with its number when it has one.
import QtQuick
import Portal.Ui

Rectangle {
    property bool isBig
    property int value: -1
    property color tint: isBig ? "#8f1c2e" : Theme.text

    width: 34
    height: 34
    radius: width / 2
    color: tint
    border { color: Theme.gold; width: 2 }

    Label {
        anchors.centerIn: parent
        size: Theme.textSmall
        bold: true
        color: parent.isBig ? Theme.text : Theme.night
        text: parent.value >= 0 ? parent.value : ""
        visible: parent.value >= 0
    }
}

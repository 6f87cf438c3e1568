// A fruit of the machines: an emoji, or for Bar and Seven their words in the machines' colours.
import QtQuick
import Portal.Ui

Item {
    id: face

    property string fruit
    property bool grey: false
    readonly property bool isWord: fruit === "BAR" || fruit === "7"

    Picture {
        anchors.fill: parent
        visible: !face.isWord && face.fruit !== ""
        source: visible ? "emoji/" + face.fruit : ""
        grey: face.grey
    }
    Rectangle {
        anchors.centerIn: parent
        visible: face.fruit === "BAR"
        width: parent.width
        height: parent.height * 0.56
        radius: 8
        color: face.grey ? "#6b6478" : "#1b1236"
        border.color: face.grey ? Theme.muted : Theme.gold
        border.width: 3
    }
    Label {
        anchors.centerIn: parent
        visible: face.isWord
        text: face.fruit
        size: face.fruit === "7" ? parent.height * 0.9 : Math.max(20, parent.height * 0.34)
        bold: true
        color: face.grey ? Theme.muted : face.fruit === "7" ? "#ff4a3d" : Theme.gold
    }
}

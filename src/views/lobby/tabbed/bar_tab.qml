// A button of the bottom bar: an icon over a caption, lit while its page is showing.
import QtQuick
import Portal.Ui

UIButton {
    id: root

    property string icon
    property bool selected: false

    width: 108
    height: 84

    Plate {
        objectName: "effect"
        anchors.fill: parent
        visible: root.selected
        lineColor: Theme.gold
        lift: 0
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 7; width: 42; height: 42; source: root.icon }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
        height: 32
        text: root.text
        size: Theme.textSmall
        bold: true
        color: root.selected ? Theme.gold : Theme.text
        align: Text.AlignHCenter
    }
}

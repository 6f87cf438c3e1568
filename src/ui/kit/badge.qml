// A small coloured pill with a count or a word. In code it is a Label.
import QtQuick
import Portal.Ui

BadgeBase {
    id: root

    property color fill: Theme.alert
    property alias size: caption.size

    color: Theme.text
    shownIn: caption
    implicitHeight: 32

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.fill }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        color: root.color
        size: Theme.textSmall
        bold: true
        align: Text.AlignHCenter
    }
}

// The button of one quick phrase.
import QtQuick
import Portal.Ui

UIButton {
    id: root

    width: 390
    height: Theme.touch

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.row; border.color: Theme.violet }
    Label { anchors { fill: parent; leftMargin: 16; rightMargin: 16 } text: root.text; size: Theme.textSmall; wrap: true }
}

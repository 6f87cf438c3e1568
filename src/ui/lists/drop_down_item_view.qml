import QtQuick
import Portal.Ui

DropDownItemView {
    id: root

    objectName: "choice:" + text
    implicitWidth: 344
    implicitHeight: Theme.touch

    RowPlate { lit: root.pressed }
    Label { anchors { fill: parent; leftMargin: 18; rightMargin: 18 } text: root.text }
}

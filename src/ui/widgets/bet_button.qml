import QtQuick
import Portal.Ui

BetButton {
    id: root

    implicitWidth: 104
    implicitHeight: Theme.touch

    ButtonFace {
        anchors.fill: parent
        radius: height / 2
        kind: root.selected ? "selected" : "normal"
        text: root.text
        usable: root.interactable
    }
}

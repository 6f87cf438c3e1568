// A button that stays selected.
import QtQuick
import Portal.Ui

UIToggle {
    id: root

    property alias icon: face.icon
    property alias size: face.size

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    ButtonFace {
        id: face
        anchors.fill: parent
        kind: root.selected ? "selected" : "normal"
        text: root.text
        usable: root.interactable
    }
}

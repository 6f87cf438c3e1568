// One of several tabs or choices that share a parent.
import QtQuick
import Portal.Ui

ToggleBase {
    id: root

    property alias icon: face.icon
    property alias size: face.size

    exclusive: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    ButtonFace {
        id: face
        anchors.fill: parent
        kind: root.isOn ? "selected" : "normal"
        text: root.text
        usable: root.interactable
    }
}

// The button beside a number or a code that copies it: CopyButton { textObject: accountNumber }
import QtQuick
import Portal.Ui

UICopyClipboard {
    id: root

    objectName: "copy"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    ButtonFace { anchors.fill: parent; kind: root.pressed ? "selected" : "normal"; icon: "emoji/📋"; usable: root.interactable }
}

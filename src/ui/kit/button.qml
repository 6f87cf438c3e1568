// The standard button. For a look of its own, put children into a bare UIButton.
import QtQuick
import Portal.Ui

UIButton {
    id: root

    property alias kind: face.kind
    property alias icon: face.icon
    property alias size: face.size
    property alias radius: face.radius
    property alias captionName: face.captionName

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    ButtonFace { id: face; anchors.fill: parent; text: root.text; usable: root.interactable }
}

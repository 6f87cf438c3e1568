// A short message on a small plate that hugs it. Its label is "lbContent".
import QtQuick
import Portal.Ui

Panel {
    id: root

    property real maximumWidth: 900
    property alias size: content.size
    property alias color: content.color

    width: content.width + 56
    height: content.height + 24
    radius: Math.min(height / 2, 28)
    lift: 4

    Label {
        id: content
        objectName: "lbContent"
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), root.maximumWidth)
        wrap: true
        align: Text.AlignHCenter
    }
}

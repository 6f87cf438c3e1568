// The panel of a popup or page: a title, a "close" button, and its children inside the margins. Put a Dimmer before it.
import QtQuick
import Portal.Ui

Item {
    id: root

    property alias title: heading.text
    property bool closable: true
    default property alias content: body.data

    objectName: "dialogPopup"
    anchors.centerIn: parent
    width: 760
    height: 560

    // Named, so that what a user of this frame puts in goes to the body and these do not.
    children: [
        Panel { anchors.fill: parent },
        Label {
            id: heading
            objectName: "title"
            x: 88
            width: root.width - 2 * x
            height: 80
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        },
        Rectangle { x: Theme.margin; y: 80; width: root.width - 2 * x; height: 2; color: Theme.row },
        CloseButton { x: root.width - width - 10; y: 8; visible: root.closable },
        Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: 82 + Theme.gap + 4 } }
    ]
}

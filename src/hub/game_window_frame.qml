// The panel of a floating game: a title, a "close" button, and the cover of an unselected window. It is dragged by
// any part that is no control.
import QtQuick
import Portal.Ui

Item {
    id: root

    property alias title: heading.text
    property color color: Theme.violet
    default property alias content: body.data

    anchors.centerIn: parent
    width: 760
    height: 480

    // Named, so that what a user of this frame puts in goes to the body and these do not.
    children: [
        Blocker {},
        DragHandler { anchors.fill: parent },
        DragHandler { objectName: "titleBar"; width: root.width; height: 80 },
        Item {
            objectName: "dialogPopup"
            anchors.fill: parent

            Panel { anchors.fill: parent; topColor: Qt.darker(root.color, 1.8) }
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
            }
            Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: 80 } }
            CloseButton { x: root.width - width - 10; y: 8 }
            UIButton { objectName: "selectCover"; anchors.fill: parent; isScaleWhenClicked: false; visible: false }
        }
    ]
}

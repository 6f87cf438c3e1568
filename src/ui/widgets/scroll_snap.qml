pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui

ScrollSnap {
    id: root

    default property alias content: pages.data

    objectName: "scrollSnap"
    clip: true

    children: [
        MouseArea {
            readonly property bool swiping: drag.active

            anchors.fill: parent
            drag { target: pages; axis: Drag.XAxis; filterChildren: true; smoothed: false }
            onSwipingChanged: swiping ? root.beginSwipe() : root.endSwipe()

            Item { id: pages; objectName: "pages" }
        },
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 10
            visible: root.pageCount > 1

            Repeater {
                model: root.pageCount

                Rectangle {
                    required property int index

                    width: 12
                    height: 12
                    radius: 6
                    color: index === root.currentPage ? Theme.gold : Theme.violetLine
                }
            }
        }
    ]
}

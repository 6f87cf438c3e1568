// Scrolls its children up and down, and shows how far along they are.
import QtQuick
import Portal.Ui

Flickable {
    id: root

    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    Rectangle {
        parent: root
        x: root.width - width
        y: root.visibleArea.yPosition * (root.height - height) / Math.max(0.001, 1 - root.visibleArea.heightRatio)
        width: 5
        height: Math.max(32, root.visibleArea.heightRatio * root.height)
        radius: 2
        color: Theme.violetLine
        visible: root.interactive
    }
}

// Scrolls its children up and down, and shows how far along they are.
import QtQuick
import Portal.Ui

Flickable {
    id: root

    // Not a binding: the first reading of childrenRect announces a change, which Qt would take for a loop.
    property real childrenHeight: 0

    clip: true
    contentWidth: width
    contentHeight: childrenHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    contentItem.onChildrenRectChanged: childrenHeight = contentItem.childrenRect.height
    Component.onCompleted: childrenHeight = contentItem.childrenRect.height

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

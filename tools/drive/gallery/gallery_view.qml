import QtQuick
import Portal.Ui
import Portal.Drive

GalleryView {
    anchors.fill: parent

    Backdrop {}
    TabButtonManager {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }

        Row {
            objectName: "selectables"
            spacing: Theme.gap

            Tab { objectName: "galleryControls"; text: "Controls" }
            Tab { objectName: "galleryDisplays"; text: "Displays" }
            Tab { objectName: "galleryLists"; text: "Lists" }
            Tab { objectName: "galleryMotions"; text: "Motions" }
            Tab { objectName: "galleryMessages"; text: "Messages" }
        }
        CloseButton { anchors.right: parent.right }
        Item {
            objectName: "contents"
            anchors { fill: parent; topMargin: Theme.touch + Theme.gap }

            GalleryControls { anchors.fill: parent }
            GalleryDisplaysLayout { anchors.fill: parent }
            GalleryListsLayout { anchors.fill: parent }
            GalleryMotions { anchors.fill: parent }
            GalleryMessages { anchors.fill: parent }
        }
    }
}

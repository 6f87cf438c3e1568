import QtQuick
import Portal.Ui
import Portal.Drive

GalleryLists {
    id: root

    readonly property size cell: Qt.size(Math.floor(width / 3) - 34, height / 2 - 58)

    Flow {
        anchors.fill: parent
        spacing: 8

        Specimen {
            title: "ListBox"
            ListBox { objectName: "grid"; width: root.cell.width; height: root.cell.height; columns: 3 }
        }
        Specimen {
            title: "LongListBox"
            LongListBox { objectName: "longList"; width: root.cell.width; height: root.cell.height }
        }
        Specimen {
            title: "DropDownList"
            z: 1
            Item {
                width: root.cell.width
                height: root.cell.height
                Button { objectName: "choose"; width: parent.width; text: "1" }
                DropDownListLayout { objectName: "dropDown"; y: Theme.touch + 8; width: parent.width }
            }
        }
        Specimen {
            title: "Loading"
            Item { width: root.cell.width; height: root.cell.height; ListStatusLayout { phase: ListStatus.Loading } }
        }
        Specimen {
            title: "Empty"
            Item { width: root.cell.width; height: root.cell.height; ListStatusLayout { phase: ListStatus.Empty } }
        }
        Specimen {
            title: "Failed"
            ListBox { objectName: "failing"; width: root.cell.width; height: root.cell.height }
        }
    }
}

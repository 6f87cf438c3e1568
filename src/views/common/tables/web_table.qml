import QtQuick
import Portal.Ui
import Portal.Views

WebTable {
    objectName: "webTable"

    DataTableLayout { anchors { fill: parent; bottomMargin: pager.visible ? pager.height + Theme.gap : 0 } }
    PagerLayout { id: pager; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}

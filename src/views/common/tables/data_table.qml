import QtQuick
import Portal.Ui
import Portal.Views

DataTable {
    id: root

    property alias emptyText: list.emptyText

    objectName: "table"

    TableRowViewLayout { id: header; objectName: "header"; width: root.width; height: 44; color: Theme.night }
    LongListBox { id: list; objectName: "tableRows"; anchors { fill: parent; topMargin: header.height + 4 } spacing: 4 }
}

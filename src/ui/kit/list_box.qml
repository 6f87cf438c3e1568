// A scrolling list or grid with its loading, empty and failed looks. In code it is a ContentManagement.
import QtQuick
import Portal.Ui

PooledList {
    id: root

    // With 0 the rows keep their own width, and as many as fit stand side by side.
    property int columns: 1
    property real spacing: 8
    property alias emptyText: status.emptyText
    property alias emptyIcon: status.emptyIcon

    rowWidth: columns > 0 ? Math.floor((rows.width - spacing * (columns - 1)) / columns) : 0
    onEmptied: area.contentY = 0

    ScrollArea {
        id: area
        anchors.fill: parent

        Flow { id: rows; objectName: "rows"; width: root.width - 10; spacing: root.spacing }
    }
    ListStatusLayout { id: status }
}

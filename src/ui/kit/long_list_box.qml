// A list of any length with its loading, empty and failed looks. In code it is a ScrollableView.
import QtQuick
import Portal.Ui

VirtualList {
    property alias emptyText: status.emptyText
    property alias emptyIcon: status.emptyIcon

    spacing: 8
    rowWidth: width

    Item { objectName: "rows"; anchors.fill: parent; clip: true }
    ListStatusLayout { id: status }
}

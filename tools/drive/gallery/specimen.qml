// A titled panel of the gallery, with its children side by side.
import QtQuick
import Portal.Ui

Item {
    id: root

    property alias title: heading.text
    default property alias content: row.data

    implicitWidth: Math.max(row.width, heading.implicitWidth) + 2 * row.x
    implicitHeight: row.y + row.height + 14

    children: [
        Panel { anchors.fill: parent; lineColor: Theme.violet; lift: 0 },
        Label { id: heading; x: row.x; height: 40; size: Theme.textSmall; color: Theme.muted },
        Row { id: row; x: 14; y: 40; spacing: Theme.gap }
    ]
}

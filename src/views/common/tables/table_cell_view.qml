pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Views

TableCellView {
    id: root

    readonly property real padding: 14
    readonly property real room: Math.max(0, width - 2 * padding)
    readonly property real slack: room - art.width - label.width

    x: parent ? Math.round(start * parent.width) : 0
    width: parent ? Math.round(share * parent.width) : 0
    height: parent ? parent.height : 0

    Item {
        id: art

        readonly property real pitch: Math.min(label.text === "" ? 48 : 34, root.room / Math.max(1, root.pictures.length))

        x: root.padding + (root.align === Text.AlignLeft ? 0 : root.align === Text.AlignRight ? root.slack : root.slack / 2)
        width: pitch * root.pictures.length
        height: root.height

        Repeater {
            model: root.pictures

            Picture {
                required property string modelData
                required property int index

                objectName: root.name + "Picture"
                x: index * art.pitch
                y: (art.height - height) / 2
                width: art.pitch
                source: modelData
            }
        }
    }
    Label {
        id: label
        objectName: root.name
        x: art.x + art.width
        width: root.pictures.length > 0 ? Math.min(Math.ceil(implicitWidth), root.room - art.width) : root.room
        height: root.height
        clip: true
        // A long line of words goes on a second line before it shrinks, so that it stays readable; a figure or a
        // single word shrinks as before rather than break in two.
        wrap: text.includes(" ")
        fit: wrap
        align: root.align
        size: root.size || (text.includes("\n") || isMarkup ? Theme.textSmall : 22)
        bold: root.bold
    }
    ControlBase { objectName: root.name; anchors.fill: parent }
}

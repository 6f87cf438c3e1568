// Text that shrinks to its width, or wraps. A wrapped label grows downwards, unless it must `fit` a given height.
// One that must not `shrink` keeps its size and ends in an ellipsis when it is too long.
import QtQuick
import Portal.Ui

LabelBase {
    id: root

    property int size: Theme.textBody
    property bool bold: false
    property bool wrap: false
    property bool fit: false
    property bool shrink: true
    property int align: Text.AlignLeft

    color: Theme.text
    shownIn: line
    implicitWidth: line.implicitWidth
    implicitHeight: fit ? size * 1.4 : line.implicitHeight

    Text {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: root.fit ? root.height : undefined
        textFormat: root.isMarkup ? Text.StyledText : Text.PlainText
        color: root.color
        font.family: Lang.fontFamily()
        font.pixelSize: root.size
        font.bold: root.bold
        fontSizeMode: root.fit ? Text.Fit : root.wrap || !root.shrink ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 15
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: root.wrap && !root.fit ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: root.align
        verticalAlignment: Text.AlignVCenter
    }
}

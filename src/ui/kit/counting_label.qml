// A one-line label for a figure that changes often, such as coins that count: it looks as a one-line Label of the same
// size, weight, colour and alignment does, but puts each new figure together from glyphs shaped once. A figure wider
// than the label, or one with a character that cannot be put together so, is laid out whole, and shrinks to the width
// and elides as a Label's does. In code it is a Label.
import QtQuick
import Portal.Ui

LabelBase {
    id: root

    property int size: Theme.textBody
    property bool bold: false
    property int align: Text.AlignLeft
    // Characters shaped, alone and in pairs, as soon as the label is made; see CountingText.
    property alias ahead: glyphs.ahead

    color: Theme.text
    // The width is the glyphs' where they show the figure and the whole text's where it does: see CountingText.
    implicitHeight: line.implicitHeight

    CountingText {
        id: glyphs
        anchors.verticalCenter: parent.verticalCenter
        height: line.height
        visible: !root.isMarkup
        follows: root
        fallback: line
        font: line.font
        color: root.color
        horizontalAlignment: root.align
    }
    Text {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        textFormat: root.isMarkup ? Text.StyledText : Text.PlainText
        color: root.color
        font.family: Lang.fontFamily()
        font.pixelSize: root.size
        font.bold: root.bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
        elide: Text.ElideRight
        horizontalAlignment: root.align
        verticalAlignment: Text.AlignVCenter
    }
}

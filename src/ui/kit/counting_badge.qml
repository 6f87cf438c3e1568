// A badge for a figure that changes often, such as a countdown's seconds: it looks as a Badge of the same size and
// colours does, but its caption is a CountingLabel, so that a new figure is put together from glyphs shaped ahead
// rather than laid out anew. In code it is a Label.
import QtQuick
import Portal.Ui

BadgeBase {
    id: root

    property color fill: Theme.alert
    property alias size: caption.size
    // Characters shaped ahead, alone and in pairs; see CountingText.
    property alias ahead: caption.ahead

    color: Theme.text
    shownIn: caption
    implicitHeight: 32

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.fill }
    CountingLabel {
        id: caption
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        color: root.color
        size: Theme.textSmall
        bold: true
        align: Text.AlignHCenter
        ahead: "0123456789"
    }
}

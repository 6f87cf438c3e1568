import QtQuick
import Portal.Ui
import Portal.Views

MiniGameChatItem {
    property alias wrap: line.wrap

    colorDefault: Theme.gold
    colorAdmin: Qt.lighter(Theme.alert, 1.35)
    width: parent ? parent.width : 0
    height: Math.max(32, line.implicitHeight + 4)

    Label { id: line; objectName: "chatLine"; anchors.fill: parent; size: Theme.textSmall; wrap: true; shrink: false }
}

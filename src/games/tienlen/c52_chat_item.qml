import QtQuick
import Portal.Ui
import Portal.Tienlen

C52ChatItem {
    id: root

    width: parent ? parent.width : 400
    height: Math.max(line.implicitHeight, icon.visible ? 56 : 0) + 6
    colorDefault: Theme.muted
    colorMyself: Theme.gold
    colorAdmin: Theme.alert

    Label { id: line; objectName: "chatLine"; width: icon.visible ? implicitWidth : root.width; wrap: !icon.visible; size: Theme.textSmall }
    Picture {
        id: icon
        objectName: "chatLineIcon"
        anchors { left: line.right; leftMargin: 6 }
        width: 52
        height: 52
    }
}

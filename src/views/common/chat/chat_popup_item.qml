import QtQuick
import Portal.Ui
import Portal.Views

ChatPopupItem {
    anchors.centerIn: parent
    width: 260
    height: message.height + 2 * Theme.gap

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 18
        height: 18
        rotation: 45
        color: Theme.text
    }
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.text }
    Label {
        id: message
        objectName: "bubbleText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        color: Theme.night
        size: Theme.textSmall
        wrap: true
        align: Text.AlignHCenter
    }
}

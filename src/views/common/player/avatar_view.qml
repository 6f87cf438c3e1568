import QtQuick
import Portal.Ui
import Portal.Views

AvatarView {
    id: root

    implicitWidth: 280
    implicitHeight: 68

    Avatar { objectName: "avatar"; width: height; height: root.height }
    Column {
        x: root.height + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x

        Label { objectName: "displayName"; width: parent.width; height: 32; bold: true }
        Label { objectName: "money"; width: parent.width; height: 32; bold: true; color: Theme.gold }
    }
}

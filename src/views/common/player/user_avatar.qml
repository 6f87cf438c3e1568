import QtQuick
import Portal.Ui
import Portal.Views

UserAvatar {
    implicitWidth: 68
    implicitHeight: 68

    Avatar { objectName: "avatar"; anchors.fill: parent }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

VipIconView {
    id: root

    property int level

    width: 88
    height: 88

    Rectangle {
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: 36
        color: Theme.night
        border { width: 2; color: Theme.violetLine }
    }
    Rectangle {
        objectName: "vipIconFull"
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: 36
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 1; color: Theme.violetDark }
        }
        border { width: 2; color: Theme.goldLine }
    }
    Rectangle {
        objectName: "vipIconSelected"
        anchors.centerIn: parent
        width: 84
        height: 84
        radius: 42
        visible: false
        color: "transparent"
        border { width: 4; color: Theme.gold }
    }
    Picture {
        anchors.centerIn: parent
        width: 56
        height: 56
        source: "builtin/vip/vip_" + root.level
    }
}

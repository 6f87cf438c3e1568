// A player's round picture in a ring: address: "avatar_07" or a web address.
import QtQuick
import Portal.Ui

AvatarBase {
    id: root

    property color ring: Theme.goldLine

    implicitWidth: Theme.touch
    implicitHeight: implicitWidth
    shownIn: image

    Image { id: image; anchors { fill: parent; margins: 1 } }
    Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border { width: 2; color: root.ring } }
}

// A gun on its turret; its barrel turns about its foot.
import QtQuick
import Portal.Ui
import Portal.Fish

FishGun {
    id: gun

    property int seat
    // The barrel grows and warms with the gun level; levels past the list wear its last look.
    property int level
    readonly property var looks: [["#e6eef5", "#7d8ea3", 28], ["#ffe9a8", "#b98a35", 34], ["#ffc58a", "#c4612a", 40],
                                  ["#ffb0e6", "#a8367f", 46]]
    readonly property var look: looks[Math.max(0, Math.min(level, looks.length - 1))]

    objectName: "gun" + seat
    width: 120
    height: 120
    visible: false

    Rectangle {
        anchors.centerIn: parent
        width: 116
        height: 116
        radius: 58
        gradient: Gradient {
            GradientStop { position: 0; color: "#3c2a66" }
            GradientStop { position: 1; color: "#150f2b" }
        }
        border { width: 4; color: Theme.gold }
    }
    Item {
        objectName: "origin"
        x: gun.width / 2 - width / 2
        y: gun.height / 2 - height
        width: 44
        height: 96

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: gun.look[2]
            height: 78
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: gun.look[0] }
                GradientStop { position: 1; color: gun.look[1] }
            }
            border { width: 3; color: "#fff7e6" }
        }
    }
}

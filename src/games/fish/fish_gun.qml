// A gun on its turret; its barrel turns about its foot.
import QtQuick
import Portal.Ui
import Portal.Fish

FishGun {
    id: gun

    property int seat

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
            width: 34
            height: 78
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffe9a8" }
                GradientStop { position: 1; color: "#b98a35" }
            }
            border { width: 3; color: "#fff7e6" }
        }
    }
}

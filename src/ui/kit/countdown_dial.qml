// Digit pictures inside a turning ring. In code it is a Label, usually held by a TimeCountDownAnimationController.
import QtQuick
import Portal.Ui

UiTextNumberLayout {
    id: root

    implicitWidth: 160
    implicitHeight: 160
    digitHeight: height * 0.44

    Rectangle {
        z: -1
        anchors { fill: parent; margins: 5 }
        radius: width / 2
        color: Theme.night
        border { width: 4; color: Theme.goldLine }
    }
    Rotor {
        anchors.fill: parent
        speed: -120

        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 14; height: 14; radius: 7; color: Theme.goldLight }
    }
}

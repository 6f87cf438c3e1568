// Digit pictures inside a turning ring. In code it is a Label, usually held by a TimeCountDownAnimationController.
import QtQuick
import Portal.Ui

UiTextNumberLayout {
    id: root

    implicitWidth: 160
    implicitHeight: 160
    digitHeight: height * 0.44

    Rectangle { z: -1; anchors { fill: parent; margins: root.width * 0.06 } radius: width / 2; color: Theme.night }
    Spinner { z: -1; anchors.fill: parent; speed: -120 }
}

import QtQuick
import Portal.Ui
import Portal.Games

DiceTray {
    component Die: DiceView {
        property alias tilt: face.rotation

        width: 84
        height: 84

        Picture { id: face; objectName: "face"; anchors.fill: parent }
    }

    width: 200
    height: 200
    visible: false

    Die { objectName: "die0"; x: 58; y: 8; tilt: -10 }
    Die { objectName: "die1"; x: 13; y: 92; tilt: 13 }
    Die { objectName: "die2"; x: 105; y: 92; tilt: -20 }
}

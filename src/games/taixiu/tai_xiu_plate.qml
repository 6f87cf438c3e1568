import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Taixiu

TaiXiuPlate {
    id: root

    width: 264
    height: 264

    Plate {
        anchors.fill: parent
        radius: width / 2
        topColor: "#156042"
        bottomColor: "#0a3021"
        lineColor: Theme.goldLine
        lineWidth: 6
    }
    Rotor {
        objectName: "lights"
        anchors { fill: parent; margins: 8 }
        speed: -60

        Picture { anchors.fill: parent; source: "taixiu/light_ring" }
    }
    DiceTrayLayout { objectName: "dice"; anchors.centerIn: parent }
    UiTextNumberLayout { objectName: "countdown"; anchors.centerIn: parent; digits: 3; digitHeight: 96; visible: false }
    Badge {
        objectName: "stepTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        height: 36
        fill: Theme.dim
        color: Theme.goldLight
        opacity: 0
    }
    Badge {
        objectName: "countdownSmall"
        anchors { right: parent.right; rightMargin: -8 }
        y: 12
        height: 38
        size: Theme.textBody
        fill: Theme.night
        color: Theme.gold
        visible: false
    }
    Panel {
        objectName: "resultBadge"
        x: root.width - 60
        y: 2
        width: 68
        height: 68
        radius: 34
        visible: false

        Label { objectName: "diceSum"; anchors { fill: parent; margins: 8 } size: 34; bold: true; color: Theme.gold; align: Text.AlignHCenter }
    }
    TaiXiuBowl {
        objectName: "bowl"
        anchors.centerIn: parent
        width: 256
        height: 256
        visible: false

        Picture { anchors.fill: parent; source: "taixiu/bowl" }
    }
}

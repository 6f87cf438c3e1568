import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Minigames

VQHNView {
    id: root

    anchors.fill: parent

    Dimmer {}
    Item {
        objectName: "dialogPopup"
        anchors.centerIn: parent
        width: 760
        height: 660

        Panel { anchors.fill: parent; topColor: "#3a5a1f"; bottomColor: "#16240c" }
        Label {
            x: 88
            width: parent.width - 2 * x
            height: 80
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
            text: Lang.t("DAILY_WHEEL_TITLE")
            fit: true
        }
        CloseButton { x: parent.width - width - 10; y: 8 }
        Item {
            id: stand
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 440
            height: 440

            PrizeWheelLayout {
                objectName: "dailyWheel"
                anchors.fill: parent
                color: "#5d8f2a"
                otherColor: "#2f5a17"
                textSize: 24
                labelRadius: 0.74
                labels: ["1K", "💎500", "2K", "10 EXP", "5K", "💎1K", "1K", "20 EXP", "10K", "💎2K"]
            }
            WheelPointer { anchors.horizontalCenter: parent.horizontalCenter; y: -16 }
        }
        Button {
            objectName: "dailySpin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stand.y + stand.height + 28
            width: 300
            kind: "primary"
            text: Lang.t("WHEEL_SPIN")
        }
    }
}

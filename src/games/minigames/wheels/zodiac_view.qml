import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Minigames

ZodiacView {
    id: root

    anchors.fill: parent

    Dimmer {}
    Item {
        objectName: "dialogPopup"
        anchors.centerIn: parent
        width: 1000
        height: 660

        Panel { anchors.fill: parent; topColor: "#1f3f7a"; bottomColor: "#0c1733" }
        CloseButton { x: parent.width - width - 10; y: 8 }
        Item {
            id: stand
            x: 40
            y: 40
            width: 560
            height: 560

            PrizeWheelLayout {
                objectName: "zodiacWheel"
                anchors.fill: parent
                sectorShift: 0
                color: "#2d5bb0"
                otherColor: "#173670"
                textSize: 44
                labelRadius: 0.78
                labels: ["♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"]
            }
            WheelPointer { anchors.horizontalCenter: parent.horizontalCenter; y: -16 }
        }
        Column {
            x: stand.x + stand.width + 40
            y: 140
            width: parent.width - x - 40
            spacing: 30

            Label {
                width: parent.width
                size: Theme.textTitle
                bold: true
                color: Theme.gold
                wrap: true
                align: Text.AlignHCenter
                text: Lang.t("ZODIAC_TITLE")
            }
            Label {
                width: parent.width
                size: Theme.textBody
                color: Theme.muted
                wrap: true
                align: Text.AlignHCenter
                text: Lang.t("ZODIAC_HINT")
            }
            Button { objectName: "zodiacSpin"; width: parent.width; kind: "primary"; text: Lang.t("WHEEL_SPIN") }
        }
        Panel {
            objectName: "zodiacResult"
            anchors.centerIn: stand
            width: 440
            height: 220
            lineColor: Theme.gold

            Label {
                objectName: "zodiacPrize"
                anchors.centerIn: parent
                width: parent.width - 40
                size: Theme.textTitle
                bold: true
                color: Theme.gold
                wrap: true
                align: Text.AlignHCenter
            }
        }
    }
}

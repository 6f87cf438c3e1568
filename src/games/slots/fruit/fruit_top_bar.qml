// The bar above a fruit machine: the way out, the machine's name and its honour list.
import QtQuick
import Portal.Ui

Item {
    id: bar

    property string title
    property bool hasTopPlayers: true

    width: parent.width
    height: 84

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: "#ff7a2f" }
    Button { objectName: "leaveGame"; x: 16; y: 10; width: 64; icon: "emoji/⬅️" }
    Picture { x: 96; y: 14; width: 56; height: 56; source: "emoji/🍒" }
    Label {
        x: 164
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 2 - 164 - 170
        text: bar.title
        size: Theme.textTitle
        bold: true
        color: Theme.gold
        fit: true
    }
    MoneyPill {
        objectName: "fruitBalance"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: 320
    }
    Button {
        objectName: "topPlayers"
        visible: bar.hasTopPlayers
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 10
        width: 220
        icon: "emoji/👑"
        text: Lang.t("FRUIT_TOP")
        size: Theme.textSmall
    }
}

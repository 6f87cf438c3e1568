pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

LobbyAllView {
    id: hall

    anchors.fill: parent

    Backdrop {}

    Item {
        id: bar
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
        Picture { x: 20; y: 14; width: 56; height: 56; source: "emoji/🎰" }
        Label {
            objectName: "demoTitle"
            x: 88
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            text: Lang.t("DEMO_TITLE")
            size: Theme.textTitle
            bold: true
            color: Theme.gold
            fit: true
        }
        MoneyPill { objectName: "hallPurse"; x: 400; anchors.verticalCenter: parent.verticalCenter; width: 300 }
        Label {
            objectName: "hallClock"
            x: 716
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.textBody
            color: Theme.muted
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 10
            spacing: 12
            LobbyAllGameViewLayout { height: 64; popUp: shop }
            Button { objectName: "quit"; width: 64; icon: "emoji/⏻" }
        }
    }

    Panel {
        x: 24
        y: 100
        width: parent.width - 48
        height: Math.max(notice.height + 28, fishPractice.height + 24)

        Column {
            id: notice
            x: 24
            y: 14
            width: fishPractice.x - 48
            spacing: 6
            Label { objectName: "demoNotice"; width: parent.width; wrap: true; text: Lang.t("DEMO_NOTICE") }
            Label { objectName: "demoReason"; width: parent.width; wrap: true; color: Theme.muted; size: Theme.textSmall }
        }
        Button {
            id: fishPractice
            objectName: "hallFish"
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            width: 260
            icon: "emoji/🦈"
            text: Lang.t("HALL_FISH")
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        spacing: 28

        Repeater {
            model: [["🍒", "#ff7a2f"], ["🍉", "#3ecf8e"], ["🍋", "#f5c451"]]
            UIButton {
                id: tile
                required property int index
                required property var modelData
                objectName: "machine" + tile.index
                width: 380
                height: 400

                Plate {
                    anchors.fill: parent
                    radius: 26
                    topColor: Qt.darker(tile.modelData[1], 2.2)
                    bottomColor: "#1b0f2e"
                    lineColor: tile.modelData[1]
                    lineWidth: 4
                }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 150; height: 150; source: "emoji/🎰" }
                Picture { x: parent.width / 2 + 30; y: 130; width: 80; height: 80; source: "emoji/" + tile.modelData[0] }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 220
                    width: parent.width - 40
                    align: Text.AlignHCenter
                    text: Lang.t("HALL_MACHINE_" + tile.index)
                    size: Theme.textTitle
                    bold: true
                    color: Theme.gold
                    fit: true
                }
                Label {
                    objectName: "machinePrice" + tile.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 270
                    width: parent.width - 40
                    align: Text.AlignHCenter
                    color: Theme.text
                    fit: true
                }
                Item {
                    objectName: "machineLock" + tile.index
                    anchors.fill: parent
                    visible: false

                    Rectangle { anchors.fill: parent; radius: 26; color: "#99050310" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 318
                        spacing: 10
                        Picture { width: 48; height: 48; source: "emoji/🔒" }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lang.t("HALL_UNLOCK_AT_" + tile.index)
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                    }
                }
            }
        }
    }

    Item {
        id: shop
        objectName: "hallShop"
        anchors.fill: parent
        z: 2

        Dimmer {}
        Panel {
            anchors.centerIn: parent
            width: 900
            height: packs.y + packs.height + 36

            Label { x: 36; y: 24; text: Lang.t("HALL_SHOP"); size: Theme.textTitle; bold: true; color: Theme.gold }
            Button { objectName: "closeShop"; anchors.right: parent.right; anchors.rightMargin: 20; y: 16; width: 64; text: "×" }
            Panel {
                x: 36
                y: 100
                width: parent.width - 72
                height: 110
                Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; source: "emoji/🎬" }
                Label {
                    x: 104
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 104 - 290
                    text: Lang.t("HALL_VIDEO")
                    wrap: true
                }
                Button {
                    objectName: "watchVideo"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250
                    icon: "emoji/🪙"
                    captionName: "videoGold"
                }
            }
            Grid {
                id: packs
                x: 36
                y: 236
                columns: 3
                spacing: 18

                Repeater {
                    model: 6
                    UIButton {
                        id: pack
                        required property int index
                        objectName: "pack" + pack.index
                        width: 264
                        height: 140

                        Plate { anchors.fill: parent; radius: 18 }
                        Picture { x: 16; y: 16; width: 56; height: 56; source: "emoji/💰" }
                        Label { objectName: "packGold" + pack.index; x: 84; y: 24; width: parent.width - 100; size: Theme.textTitle; bold: true; color: Theme.gold; fit: true }
                        Label { objectName: "packPrice" + pack.index; x: 16; y: 88; width: parent.width - 32; align: Text.AlignHCenter; fit: true }
                    }
                }
            }
        }
    }

    MariSlotsLayout { objectName: "mariSlot"; anchors.fill: parent; z: 3 }
}

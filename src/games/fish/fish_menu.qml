// The menu of the fish game: who plays, the balances, the rooms with their pots, and the ways out.
import QtQuick
import Portal.Ui
import Portal.Fish

Item {
    Rectangle { anchors.fill: parent; color: "#8c0d0a1f" }

    Row {
        x: 40
        y: 24
        spacing: Theme.gap

        Picture { width: 72; height: 72; source: "emoji/🦈" }
        Column {
            Label { objectName: "menuName"; width: 300; size: 28; bold: true }
            Label { objectName: "menuVip"; width: 300; size: Theme.textSmall; color: Theme.gold }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 30 }
        spacing: Theme.gap

        MoneyPill { objectName: "menuMoney"; moneyType: 0; width: 280 }
        Button { objectName: "fishBuyGem"; width: Theme.touch; height: 56; text: "+"; size: 34; ClickSound {} }
        MoneyPill { objectName: "menuXu"; moneyType: 2; width: 220 }
        Button { objectName: "fishShop"; width: 150; height: 56; icon: "emoji/🛒"; text: Lang.t("FISH_SHOP"); ClickSound {} }
    }
    ElementTopLabel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        width: title.width
        height: title.height
        transformOrigin: Item.Top

        Label {
            id: title

            text: Lang.t("FISH_TITLE")
            size: 64
            bold: true
            color: Theme.gold
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        spacing: 28

        Repeater {
            model: [{ icon: "🐟", name: "FISH_ROOM_1" }, { icon: "🐠", name: "FISH_ROOM_2" }, { icon: "🦈", name: "FISH_ROOM_3" }]
            Button {
                id: room

                required property int index
                required property var modelData

                objectName: "fishRoom" + (index + 1)
                width: 330
                height: 250

                ClickSound {}

                Column {
                    anchors.centerIn: parent
                    spacing: 6

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "emoji/" + room.modelData.icon }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: Lang.t(room.modelData.name); size: 28; bold: true }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6

                        Picture { width: 30; height: 30; source: "emoji/🐉" }
                        Label { objectName: "roomPot" + room.index; width: 200; color: Theme.gold; bold: true }
                    }
                }
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 500 }
        spacing: 28

        Button { objectName: "fishHistory"; width: 250; icon: "emoji/📜"; text: Lang.t("FISH_HISTORY"); ClickSound {} }
        Button { objectName: "fishHonours"; width: 250; icon: "emoji/🏆"; text: Lang.t("FISH_HONOURS"); ClickSound {} }
        Button { objectName: "fishPaytable"; width: 250; icon: "emoji/📋"; text: Lang.t("FISH_PAYTABLE"); ClickSound {} }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: 28

        Button { objectName: "fishToLobby"; width: 200; icon: "emoji/🏠"; text: Lang.t("FISH_TO_LOBBY"); CloseSound {} }
        Button { objectName: "fishPractice"; width: 220; icon: "emoji/🎯"; text: Lang.t("FISH_PRACTICE"); ClickSound {} }
        Button {
            objectName: "fishPlay"
            kind: "primary"
            width: 280
            text: Lang.t("FISH_PLAY")

            ClickSound {}
            // Now and then the way into the rooms glitters.
            PlayParticleByTime {
                objectName: "playGlitter"
                anchors.centerIn: parent
                timePlayParticle: 4

                SparkleBurst { jitter: Qt.point(130, 26); minSize: 22; maxSize: 36 }
            }
        }
        Button {
            objectName: "fishMail"
            width: 200
            icon: "emoji/✉️"
            text: Lang.t("FISH_MAIL")

            ClickSound {}
            Badge {
                objectName: "fishMailCount"
                anchors { right: parent.right; top: parent.top; margins: -8 }
                visible: false
            }
        }
    }
    FishShortcuts {
        suffix: "InMenu"
        opens: "up"
        anchors { left: parent.left; leftMargin: 40; bottom: parent.bottom; bottomMargin: 40 }
    }
}

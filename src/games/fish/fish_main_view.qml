pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Fish

FishMainView {
    id: scene

    readonly property color seaBlue: "#1e88c8"

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2ea7e8" }
            GradientStop { position: 0.45; color: scene.seaBlue }
            GradientStop { position: 1; color: "#0b3f6b" }
        }
    }
    // Light falling through the water.
    Repeater {
        model: 5
        Rectangle {
            required property int index

            x: 100 + index * 260
            y: -60
            width: 90
            height: 660
            rotation: 18
            opacity: 0.07
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffffff" }
                GradientStop { position: 1; color: "#001e88c8" }
            }
        }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: -10 }
        spacing: 150
        opacity: 0.55

        Repeater {
            model: ["🪸", "🌿", "🪨", "🐚", "🌿", "🪸"]
            Picture {
                required property string modelData

                width: 90
                height: 90
                source: "emoji/" + modelData
            }
        }
    }

    // Bubbles that rise now here, now there, behind the fish.
    SeaBubbles { anchors.fill: parent }
    Sea {
        objectName: "sea"
        anchors.fill: parent

        // The marker on the player's target, over the fish and the hits.
        Repeater {
            model: 4
            Picture {
                required property int index

                objectName: "aim" + index
                anchors.centerIn: parent
                z: 3.5
                width: 96
                height: 96
                visible: false
                source: "scene/banca/aim"
            }
        }
    }
    FishWaves {
        objectName: "waves"
        anchors.fill: parent

        // The sea frozen: frost in the corners and a cold light over the water.
        Item {
            objectName: "freezeOverlay"
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; color: "#40bfeaff" }
            Repeater {
                model: 4
                Picture {
                    required property int index

                    // The corners clockwise from the top left.
                    x: index == 1 || index == 2 ? parent.width - width : 0
                    y: index >= 2 ? parent.height - height : 0
                    width: 400
                    height: 400
                    rotation: 90 * index
                    source: "scene/banca/frost"
                }
            }
            Picture { anchors.centerIn: parent; width: 140; height: 140; opacity: 0.35; source: "emoji/❄️" }
        }
        // A shoal on its way: a banner, and the kinds of fish that it brings, one after another.
        Item {
            objectName: "formationNotice"
            anchors { centerIn: parent; horizontalCenterOffset: 20 }
            width: 780
            height: 150
            visible: false

            // The words start at the notice's own leading edge, so that they come in with it; its plate reaches a
            // little beyond them.
            Plate { anchors { fill: parent; leftMargin: -40 } lineColor: Theme.gold }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 150
                text: Lang.t("FISH_FORMATION")
                size: 56
                bold: true
                color: Theme.gold
            }
            FrameAnimation {
                objectName: "formationFish"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 110
                height: 110
                timePerTexture: 0.15
                frames: ["emoji/🐟", "emoji/🐠", "emoji/🐡", "emoji/🦈"]

                Picture { objectName: "frame"; anchors.fill: parent }
            }
        }
    }

    Item {
        objectName: "fishGame"
        anchors.fill: parent
        visible: false

        FishGunLayout { seat: 0; anchors { left: parent.horizontalCenter; leftMargin: -360; bottom: parent.bottom; bottomMargin: -8 } }
        FishGunLayout { seat: 1; anchors { left: parent.horizontalCenter; leftMargin: 240; bottom: parent.bottom; bottomMargin: -8 } }
        FishGunLayout { seat: 2; minR: 100; rotation: 0; anchors { left: parent.horizontalCenter; leftMargin: -360; top: parent.top; topMargin: -8 } }
        FishGunLayout { seat: 3; minR: 100; anchors { left: parent.horizontalCenter; leftMargin: 240; top: parent.top; topMargin: -8 } }

        FishSeatPanelLayout { seat: 0; anchors { right: parent.horizontalCenter; rightMargin: 370; bottom: parent.bottom; bottomMargin: 10 } }
        FishSeatPanelLayout { seat: 1; anchors { left: parent.horizontalCenter; leftMargin: 370; bottom: parent.bottom; bottomMargin: 10 } }
        FishSeatPanelLayout { seat: 2; anchors { right: parent.horizontalCenter; rightMargin: 370; top: parent.top; topMargin: 10 } }
        FishSeatPanelLayout { seat: 3; anchors { left: parent.horizontalCenter; leftMargin: 370; top: parent.top; topMargin: 10 } }

        // The player's own bet, moved beside the player's gun when seated.
        Row {
            objectName: "ownBar"
            anchors.centerIn: parent
            spacing: 6

            Button { objectName: "betDown"; width: Theme.touch; text: "−"; size: 34 }
            Item {
                width: 170
                height: Theme.touch

                Plate { anchors.fill: parent; lineColor: Theme.gold }
                Label { objectName: "myBet"; anchors.centerIn: parent; width: parent.width - 16; align: Text.AlignHCenter; bold: true; color: Theme.gold }
            }
            Button { objectName: "betUp"; width: Theme.touch; text: "+"; size: 34 }
        }

        Column {
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
            z: 5

            Button { objectName: "fishToMenu"; width: Theme.touch; icon: "emoji/🔙" }
            Button { objectName: "fishShop"; width: Theme.touch; icon: "emoji/🛒" }
            ToggleButton { objectName: "autoFire"; width: Theme.touch; icon: "emoji/🔁" }
            ToggleButton { objectName: "findBoss"; width: Theme.touch; icon: "emoji/🐉" }
            Button { objectName: "fishSound"; width: Theme.touch; icon: "emoji/🔊" }
            FishShortcuts {
                columns: 2

                Button { objectName: "fishMail"; width: 250; icon: "emoji/✉️"; text: Lang.t("FISH_MAIL") }
                Button { objectName: "fishHistory"; width: 250; icon: "emoji/📜"; text: Lang.t("FISH_HISTORY") }
                Button { objectName: "fishHonours"; width: 250; icon: "emoji/🏆"; text: Lang.t("FISH_HONOURS") }
                Button { objectName: "fishPaytable"; width: 250; icon: "emoji/📋"; text: Lang.t("FISH_PAYTABLE") }
            }
        }
        Column {
            anchors { right: parent.right; rightMargin: 110; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Repeater {
                model: [{ name: "skillFreeze", icon: "🧊" }, { name: "skillSlow", icon: "🐌" },
                        { name: "skillCallBoss", icon: "📯" }, { name: "skillAutoAim", icon: "🎯" }]
                Button {
                    id: skill

                    required property var modelData

                    objectName: modelData.name
                    width: Theme.touch
                    icon: "emoji/" + modelData.icon

                    // What is left of the skill's cool-down, a shadow that sweeps round like a clock's hand.
                    Item {
                        id: lock

                        property real fill: 0

                        objectName: skill.modelData.name + "Lock"
                        anchors.centerIn: parent
                        width: parent.width - 6
                        height: parent.height - 6
                        visible: fill > 0

                        Repeater {
                            model: 24
                            Picture {
                                required property int index

                                anchors.fill: parent
                                rotation: -15 * (index + 1)
                                visible: index < Math.ceil(lock.fill * 24)
                                source: "scene/banca/cool_down_wedge"
                            }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "autoAimText"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -140 }
            visible: false
            size: Theme.textBody
            bold: true
            color: Theme.gold
            text: Lang.t("FISH_AUTO_AIM_HINT")
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            spacing: 8

            Picture { width: 44; height: 44; source: "emoji/🐉"; anchors.verticalCenter: parent.verticalCenter }
            Item {
                width: 300
                height: 56

                Plate { anchors.fill: parent; lineColor: Theme.gold }
                Label { objectName: "levelPot"; anchors.centerIn: parent; width: parent.width - 20; align: Text.AlignHCenter; size: 28; bold: true; color: Theme.gold }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            spacing: 6
            visible: myCoinsLabel.text !== ""

            Label { objectName: "myCoinsCaption"; size: Theme.textSmall; color: "#d8f1ff" }
            Label { id: myCoinsLabel; objectName: "myCoins"; size: Theme.textSmall; bold: true; color: Theme.text }
        }
        Label {
            objectName: "fishPracticeMarker"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 212 }
            width: 760
            wrap: true
            visible: false
            align: Text.AlignHCenter
            size: Theme.textSmall
            color: Theme.gold
            text: Lang.t("FISH_PRACTICE_MARKER")
        }
        Label {
            objectName: "fishComputerNote"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: 470
            wrap: true
            align: Text.AlignHCenter
            size: Theme.textSmall
            color: "#d8f1ff"
        }
        Label {
            objectName: "fishNotice"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 }
            width: 700
            align: Text.AlignHCenter
            size: Theme.textSmall
            color: "#d8f1ff"
        }
    }

    FishJackpotEffectLayout { objectName: "fishJackpotEffect" }
    FishMenu { objectName: "fishMenu"; anchors.fill: parent }
    FishShopPopupLayout { objectName: "fishShopPopup"; visible: false }
}

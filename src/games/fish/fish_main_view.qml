pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Fish

FishMainView {
    id: scene

    anchors.fill: parent

    // The canvas that the fish screens measure, and the fit of the playfield to it.
    Constant {}
    ScaleBackGround {
        listBackGround: [backdrop]
        listElement: [seaFloor]
        listGun: [gun0, gun1, gun2, gun3]
        sea: sea
    }

    // The water, darker with the depth, and the light falling through it: one opaque picture at the design size,
    // scaled to cover the screen, under which the window draws nothing.
    Picture {
        id: backdrop

        anchors.centerIn: parent
        width: 1280
        height: 720
        source: "scene/banca/backdrop"
    }
    Item {
        id: seaFloor

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 1280
        height: 720
        // It grows up from the bottom of the sea, so that it stays on the screen.
        transformOrigin: Item.Bottom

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
    }

    // Bubbles that rise now here, now there, behind the fish.
    PS {
        objectName: "seaBubbles"
        anchors.centerIn: parent

        ParticleSystem {
            sprites: ["scene/banca/bubble"]
            emitEvery: 0.25
            minSize: 14
            maxSize: 34
            minLife: 1.6
            maxLife: 2.4
            minDistance: 160
            maxDistance: 260
            spread: 8
            jitter: Qt.point(20, 0)
            startOpacity: 0.8
            fadeTime: 0.6
        }
    }
    Sea {
        id: sea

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
        AutoSize {
            objectName: "freezeOverlay"
            anchors.centerIn: parent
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

            // A warm light about the banner that swells and ebbs while it shows.
            Picture {
                anchors { fill: parent; margins: -80; leftMargin: -130 }
                source: "scene/banca/glow"

                ChangeAlpha { startValue: 0.85; endValue: 0.3; time: 1.1 }
            }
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

        FishGunLayout { id: gun0; seat: 0; anchors { left: parent.horizontalCenter; leftMargin: -360; bottom: parent.bottom; bottomMargin: -8 } }
        FishGunLayout { id: gun1; seat: 1; anchors { left: parent.horizontalCenter; leftMargin: 240; bottom: parent.bottom; bottomMargin: -8 } }
        FishGunLayout { id: gun2; seat: 2; minR: 100; rotation: 0; anchors { left: parent.horizontalCenter; leftMargin: -360; top: parent.top; topMargin: -8 } }
        FishGunLayout { id: gun3; seat: 3; minR: 100; anchors { left: parent.horizontalCenter; leftMargin: 240; top: parent.top; topMargin: -8 } }

        FishSeatPanelLayout { seat: 0; anchors { right: parent.horizontalCenter; rightMargin: 370; bottom: parent.bottom; bottomMargin: 10 } }
        FishSeatPanelLayout { seat: 1; anchors { left: parent.horizontalCenter; leftMargin: 370; bottom: parent.bottom; bottomMargin: 10 } }
        FishSeatPanelLayout { seat: 2; anchors { right: parent.horizontalCenter; rightMargin: 370; top: parent.top; topMargin: 10 } }
        FishSeatPanelLayout { seat: 3; anchors { left: parent.horizontalCenter; leftMargin: 370; top: parent.top; topMargin: 10 } }

        // The player's own bet, moved beside the player's gun when seated.
        Row {
            objectName: "ownBar"
            anchors.centerIn: parent
            spacing: 6

            Button { objectName: "betDown"; width: Theme.touch; text: "−"; size: 34; ClickSound {} }
            Item {
                width: 170
                height: Theme.touch

                Plate { anchors.fill: parent; lineColor: Theme.gold }
                Label { objectName: "myBet"; anchors.centerIn: parent; width: parent.width - 16; align: Text.AlignHCenter; bold: true; color: Theme.gold }
            }
            Button { objectName: "betUp"; width: Theme.touch; text: "+"; size: 34; ClickSound {} }
        }

        Column {
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
            z: 5

            Button { objectName: "fishToMenu"; width: Theme.touch; icon: "emoji/🔙"; CloseSound {} }
            Button { objectName: "fishShop"; width: Theme.touch; icon: "emoji/🛒"; ClickSound {} }
            ToggleButton { objectName: "autoFire"; width: Theme.touch; icon: "emoji/🔁"; ClickSound {} }
            ToggleButton {
                id: findBoss

                objectName: "findBoss"
                width: Theme.touch
                icon: "emoji/🐉"

                ClickSound {}
                // A glow that breathes behind the dragon while the gun looks for the boss.
                Picture {
                    objectName: "findBossGlow"
                    anchors.centerIn: parent
                    width: parent.width + 70
                    height: parent.height + 70
                    z: -1
                    visible: findBoss.selected
                    source: "scene/banca/glow"

                    ChangeAlpha { startValue: 0.95; endValue: 0.25; time: 0.9 }
                }
            }
            Button { objectName: "fishSound"; width: Theme.touch; icon: "emoji/🔊"; ClickSound {} }
            FishShortcuts {
                columns: 2

                Button { objectName: "fishMail"; width: 250; icon: "emoji/✉️"; text: Lang.t("FISH_MAIL"); ClickSound {} }
                Button { objectName: "fishHistory"; width: 250; icon: "emoji/📜"; text: Lang.t("FISH_HISTORY"); ClickSound {} }
                Button { objectName: "fishHonours"; width: 250; icon: "emoji/🏆"; text: Lang.t("FISH_HONOURS"); ClickSound {} }
                Button { objectName: "fishPaytable"; width: 250; icon: "emoji/📋"; text: Lang.t("FISH_PAYTABLE"); ClickSound {} }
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

                    ClickSound {}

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
        ElementTopLabel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            width: potRow.width
            height: potRow.height
            transformOrigin: Item.Top

            // Now and then the pot glitters, from behind its plate.
            PlayParticleByTime {
                objectName: "potGlitter"
                anchors.centerIn: parent
                timePlayParticle: 6

                SparkleBurst { jitter: Qt.point(150, 22); minDistance: 30; maxDistance: 80 }
            }
            Row {
                id: potRow

                spacing: 8

                Picture { width: 44; height: 44; source: "emoji/🐉"; anchors.verticalCenter: parent.verticalCenter }
                Item {
                    width: 270
                    height: 56

                    Plate { anchors.fill: parent; lineColor: Theme.gold }
                    // Every pot push of the room's level gives it a new figure.
                    CountingLabel { objectName: "levelPot"; anchors.centerIn: parent; width: parent.width - 20; align: Text.AlignHCenter; size: 28; bold: true; color: Theme.gold; ahead: "0123456789.," }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            spacing: 6

            Label { objectName: "myCoinsCaption"; size: Theme.textSmall; color: "#d8f1ff" }
            // Every verdict on the player's shot gives it a new figure.
            CountingLabel { objectName: "myCoins"; size: Theme.textSmall; bold: true; color: Theme.text; ahead: "0123456789.," }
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
    // While a room is asked for a seat, over the menu's title.
    LoadingPanelLayout { objectName: "fishLoading"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 } }
    FishShopPopupLayout { objectName: "fishShopPopup"; visible: false }
}

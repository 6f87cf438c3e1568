import QtQuick
import Portal.Ui
import Portal.Tienlen

TLMNMainView {
    id: root

    readonly property color felt: "#157a73"

    anchors.fill: parent

    // The pictures of the cards by id, as the server numbers them: the threes first and the twos last, each rank from
    // spades to hearts.
    TLCardAtlas {
        objectName: "cardAtlas"
        bundle: "card"
        cards: ({
            "0": "card_back", "1": "card_3_3", "2": "card_3_2", "3": "card_3_1", "4": "card_3_0", "5": "card_4_3",
            "6": "card_4_2", "7": "card_4_1", "8": "card_4_0", "9": "card_5_3", "10": "card_5_2", "11": "card_5_1",
            "12": "card_5_0", "13": "card_6_3", "14": "card_6_2", "15": "card_6_1", "16": "card_6_0", "17": "card_7_3",
            "18": "card_7_2", "19": "card_7_1", "20": "card_7_0", "21": "card_8_3", "22": "card_8_2", "23": "card_8_1",
            "24": "card_8_0", "25": "card_9_3", "26": "card_9_2", "27": "card_9_1", "28": "card_9_0", "29": "card_10_3",
            "30": "card_10_2", "31": "card_10_1", "32": "card_10_0", "33": "card_11_3", "34": "card_11_2", "35": "card_11_1",
            "36": "card_11_0", "37": "card_12_3", "38": "card_12_2", "39": "card_12_1", "40": "card_12_0", "41": "card_13_3",
            "42": "card_13_2", "43": "card_13_1", "44": "card_13_0", "45": "card_1_3", "46": "card_1_2", "47": "card_1_1",
            "48": "card_1_0", "49": "card_2_3", "50": "card_2_2", "51": "card_2_1", "52": "card_2_0"
        })
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1280
        height: 720

        // The table.
        Rectangle {
            x: 150
            y: 96
            width: 980
            height: 430
            radius: 215
            border { width: 10; color: Theme.goldLine }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.felt, 1.25) }
                GradientStop { position: 1; color: Qt.darker(root.felt, 1.6) }
            }
            Rectangle {
                anchors { fill: parent; margins: 18 }
                radius: height / 2
                color: "transparent"
                border { width: 2; color: "#40ffffff" }
            }
        }

        Button { objectName: "leaveTable"; x: 16; y: 14; width: 80; text: "‹"; size: 40 }
        Label {
            objectName: "roomInfo"
            x: 110
            y: 12
            width: 300
            size: Theme.textSmall
            color: Theme.muted
            wrap: true
        }
        CheckBox { objectName: "registerLeave"; x: 880; y: 14; width: 260; text: Lang.t("TLMN_REGISTER_LEAVE") }

        Item { objectName: "trash"; x: 640; y: 300 }
        Item { objectName: "battleField"; x: 640; y: 300 }

        Picture {
            objectName: "deck"
            x: 610
            y: 258
            width: 60
            height: 84
            source: "card/card_back"
        }

        Label {
            objectName: "nextGameCountdown"
            x: 390
            y: 350
            width: 500
            height: 50
            align: Text.AlignHCenter
            size: Theme.textTitle
            bold: true
            color: Theme.gold
        }

        TLMNPlayerView {
            objectName: "opponentSeat"
            x: 0
            y: 0
            width: 1280
            height: 720

            // Wide enough for a computer opponent's name with its mark at the full text size.
            TlmnSeatPlate { x: 470; y: 10; width: 320; emptyText: Lang.t("TLMN_EMPTY_SEAT"); winMoneyBeside: true }
            Item { objectName: "playedFrom"; x: 640; y: 150 }
            Item {
                objectName: "hand"
                x: 440
                y: 214
                scale: 0.5
                TlCardViewLayout { objectName: "handCard0" }
                TlCardViewLayout { objectName: "handCard1" }
                TlCardViewLayout { objectName: "handCard2" }
                TlCardViewLayout { objectName: "handCard3" }
                TlCardViewLayout { objectName: "handCard4" }
                TlCardViewLayout { objectName: "handCard5" }
                TlCardViewLayout { objectName: "handCard6" }
                TlCardViewLayout { objectName: "handCard7" }
                TlCardViewLayout { objectName: "handCard8" }
                TlCardViewLayout { objectName: "handCard9" }
                TlCardViewLayout { objectName: "handCard10" }
                TlCardViewLayout { objectName: "handCard11" }
                TlCardViewLayout { objectName: "handCard12" }
            }
            Item {
                objectName: "cardCounter"
                x: 800
                y: 16
                width: 60
                height: 84

                Picture { anchors.fill: parent; source: "card/card_back" }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 }
                    width: 48
                    height: 34
                    radius: 17
                    color: Theme.night
                    border.color: Theme.gold

                    Label {
                        objectName: "cardCount"
                        anchors.fill: parent
                        align: Text.AlignHCenter
                        size: Theme.textSmall
                        bold: true
                        color: Theme.gold
                    }
                }
            }
            TlmnSeatEffects { x: 440; y: 100; width: 400 }
            TlmnChatBubble { x: 790; y: 100 }
        }

        TLMNPlayerView {
            objectName: "ownSeat"
            isOwn: true
            x: 0
            y: 0
            width: 1280
            height: 720

            TlmnSeatPlate { x: 20; y: 400; width: 270; emptyText: "" }
            Item { objectName: "playedFrom"; x: 640; y: 560 }
            Item {
                objectName: "hand"
                x: 229
                y: 620
                TlCardViewLayout { objectName: "handCard0" }
                TlCardViewLayout { objectName: "handCard1" }
                TlCardViewLayout { objectName: "handCard2" }
                TlCardViewLayout { objectName: "handCard3" }
                TlCardViewLayout { objectName: "handCard4" }
                TlCardViewLayout { objectName: "handCard5" }
                TlCardViewLayout { objectName: "handCard6" }
                TlCardViewLayout { objectName: "handCard7" }
                TlCardViewLayout { objectName: "handCard8" }
                TlCardViewLayout { objectName: "handCard9" }
                TlCardViewLayout { objectName: "handCard10" }
                TlCardViewLayout { objectName: "handCard11" }
                TlCardViewLayout { objectName: "handCard12" }
            }
            TlmnSeatEffects { x: 440; y: 400; width: 400; own: true }
            TlmnChatBubble { x: 30; y: 300 }
        }

        Button { objectName: "ready"; x: 540; y: 420; width: 200; kind: "primary"; text: Lang.t("TLMN_READY") }
        Row {
            objectName: "inGameButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 440
            spacing: Theme.gap

            Button { objectName: "unselectCards"; width: 140; text: Lang.t("TLMN_UNSELECT"); size: Theme.textSmall }
            Button { objectName: "pass"; width: 140; text: Lang.t("TLMN_PASS") }
            Button { objectName: "playCards"; width: 150; kind: "primary"; text: Lang.t("TLMN_PLAY") }
        }

        C52ChatPannelLayout { objectName: "chatPanel"; anchors.fill: parent }
    }
}

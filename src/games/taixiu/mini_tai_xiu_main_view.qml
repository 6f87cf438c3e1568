import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Taixiu

MiniTaiXiuMainView {
    component SideButton: Button {
        width: 168
        size: Theme.textSmall
    }

    anchors.fill: parent

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        DragHandler { objectName: "felt"; x: table.x; y: table.y; width: table.width; height: 396 }
        Item {
            objectName: "dialogPopup"
            anchors.fill: parent

            // The chat takes the place of the buttons on both sides.
            TaiXiuMiniViewLayout { id: table; objectName: "table"; x: chat.visible ? 8 : 190; y: 62 }
            Row {
                anchors.horizontalCenter: table.horizontalCenter
                y: 24
                spacing: 310

                Tab { objectName: "roomMain"; width: 150; icon: "builtin/coin"; size: 22; isOn: true }
                Tab { objectName: "roomSecond"; width: 150; icon: "builtin/gem"; size: 22 }
            }
            Label { objectName: "debugServer"; x: table.x; y: 8; size: Theme.textSmall; color: Theme.muted; visible: false }

            Item {
                anchors.fill: parent
                visible: !chat.visible

                Column {
                    x: 12
                    y: 116
                    spacing: Theme.gap

                    SideButton { objectName: "tableHistory"; icon: "emoji/📜"; text: Lang.t("TX_HISTORY") }
                    SideButton { objectName: "tableGraphs"; icon: "emoji/📈"; text: Lang.t("TX_GRAPHS") }
                    SideButton { objectName: "tableTop"; icon: "emoji/👑"; text: Lang.t("TX_TOP_PLAYERS") }
                    SideButton { objectName: "tableJackpots"; icon: "emoji/🏆"; text: Lang.t("TX_JACKPOTS") }
                }
                CloseButton { x: 1100; y: 104 }
                Column {
                    x: 1100
                    y: 184
                    spacing: Theme.gap

                    SideButton { objectName: "tableChat"; icon: "emoji/💬"; text: Lang.t("TX_CHAT") }
                    Tab { objectName: "openByHand"; width: 168; size: Theme.textSmall; exclusive: false; icon: "emoji/✋"; text: Lang.t("TX_BY_HAND") }
                }
            }
            ChatPannelLayout {
                id: chat
                objectName: "chat"
                x: 916
                y: 76
                width: 356
                height: 626
                visible: false

                CloseButton { x: chat.width - width; y: -height - 6 }
            }
            UIButton { objectName: "selectCover"; anchors.fill: table; isScaleWhenClicked: false; visible: false }
        }
    }
}

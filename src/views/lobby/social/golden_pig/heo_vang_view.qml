import QtQuick
import Portal.Ui
import Portal.Social

HeoVangView {
    id: root

    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 760
        height: 560
        title: Lang.t("PIG_TITLE")

        Picture { objectName: "pigPicture"; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; source: "emoji/🐷" }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            width: 520
            spacing: 6

            Item {
                width: parent.width
                height: 52

                Label { width: 240; height: parent.height; color: Theme.muted; text: Lang.t("PIG_REWARD") }
                MoneyPill { objectName: "pigReward"; x: 250; width: parent.width - x; height: parent.height }
            }
            Item {
                width: parent.width
                height: 52

                Label { width: 240; height: parent.height; color: Theme.muted; text: Lang.t("PIG_PRICE") }
                MoneyPill { objectName: "pigPrice"; x: 250; width: parent.width - x; height: parent.height }
            }
            Item {
                width: parent.width
                height: 44

                Label { width: 240; height: parent.height; color: Theme.muted; text: Lang.t("PIG_TIME_LEFT") }
                Label { objectName: "pigTime"; x: 250; width: parent.width - x; height: parent.height; bold: true }
            }
        }
        Button {
            objectName: "smashPig"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 320
            kind: root.isSmashGrey ? "normal" : "primary"
            icon: "emoji/🔨"
            text: Lang.t("PIG_SMASH")
        }
    }
}

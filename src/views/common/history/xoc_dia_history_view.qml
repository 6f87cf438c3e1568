import QtQuick
import Portal.Ui
import Portal.Views

XocDiaHistoryView {
    anchors.fill: parent

    component Heading: Label {
        height: 40
        size: Theme.textSmall
        color: Theme.muted
        bold: true
        align: Text.AlignHCenter
    }

    Dimmer {}
    PopupFrame {
        width: 1210
        height: 680
        title: Lang.t("XOC_DIA_HISTORY_TITLE")

        Row {
            id: tabs
            spacing: Theme.gap

            Tab { objectName: "xocDiaPlays"; width: 260; icon: "emoji/🎲"; text: Lang.t("XOC_DIA_HISTORY_PLAYS") }
            Tab { objectName: "xocDiaDealer"; width: 260; icon: "emoji/🎩"; text: Lang.t("XOC_DIA_HISTORY_DEALER") }
        }
        Row {
            id: heads
            y: tabs.height + Theme.gap
            spacing: 4

            Heading { width: 50; text: "#" }
            Heading { width: 130; text: Lang.t("COLUMN_TIME") }
            Heading { width: 110; text: Lang.t("COLUMN_ROUND") }
            Heading { width: 110; text: Lang.t("COLUMN_WON") }
            Heading { width: 92; text: Lang.t("XOC_DIA_EVEN") }
            Heading { width: 92; text: Lang.t("XOC_DIA_ODD") }
            // As the table draws its doors: four white, four red, three white, three red.
            Heading { width: 92; text: "4 ⚪" }
            Heading { width: 92; text: "4 🔴" }
            Heading { width: 92; text: "3 ⚪" }
            Heading { width: 92; text: "3 🔴" }
            Heading { width: 90; text: Lang.t("COLUMN_RESULT") }
        }
        LongListBox { objectName: "playRounds"; y: heads.y + heads.height; width: parent.width; height: parent.height - y }
        LongListBox { objectName: "dealerRounds"; y: heads.y + heads.height; width: parent.width; height: parent.height - y }
    }
}

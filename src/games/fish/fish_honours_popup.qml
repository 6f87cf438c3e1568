import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Fish

FishHonoursPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("FISH_HONOURS_TITLE")
        width: 1180
        height: 680

        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { objectName: "honourJackpots"; exclusive: true; width: 300; icon: "emoji/🐉"; text: Lang.t("FISH_HONOUR_JACKPOTS") }
            Tab { objectName: "honourBigWins"; exclusive: true; width: 300; icon: "emoji/💰"; text: Lang.t("FISH_HONOUR_BIG_WINS") }
            Tab { objectName: "honourEvent"; exclusive: true; width: 300; icon: "emoji/🏆"; text: Lang.t("FISH_HONOUR_EVENT") }
        }
        Item {
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }

            DataTableLayout { objectName: "jackpotTable"; anchors.fill: parent; visible: false }
            DataTableLayout { objectName: "bigWinTable"; anchors.fill: parent }
            DataTableLayout { objectName: "eventTable"; anchors.fill: parent; visible: false }
        }
    }
}

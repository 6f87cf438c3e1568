import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Taixiu

TaiXiuTopView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TX_TOP_TITLE")
        width: 1060
        height: 680

        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { objectName: "tab0"; width: 300; icon: "emoji/👑"; text: Lang.t("TX_TOP_PLAYERS_TAB") }
            Tab { objectName: "tab1"; width: 300; icon: "emoji/🏆"; text: Lang.t("TX_JACKPOTS") }
        }
        DataTableLayout { objectName: "players"; anchors { fill: parent; topMargin: Theme.touch + Theme.gap } }
        DataTableLayout { objectName: "jackpots"; anchors { fill: parent; topMargin: Theme.touch + Theme.gap } }
    }
}

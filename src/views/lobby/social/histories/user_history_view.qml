import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Social

UserHistoryView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1160
        height: 680
        title: Lang.t("HISTORY_ACCOUNT")

        WebBoardPanel {
            objectName: "historyBoard"
            anchors.fill: parent
            keepsTabTitles: true

            Row {
                id: tabs
                objectName: "boardTabs"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Tab { objectName: "historyPlay"; width: 240; icon: "emoji/🎲"; text: Lang.t("HISTORY_PLAY") }
                Tab { objectName: "historyCash"; width: 240; icon: "emoji/💳"; text: Lang.t("HISTORY_CASH") }
                Tab { objectName: "historySystem"; width: 240; icon: "emoji/🏧"; text: Lang.t("HISTORY_SYSTEM") }
                Tab { objectName: "historyTransfer"; width: 240; icon: "emoji/🔁"; text: Lang.t("HISTORY_TRANSFER") }
            }
            WebTableLayout { anchors { fill: parent; topMargin: Theme.touch + Theme.gap } }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Social

TransactionHistoryView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1160
        height: 680
        title: Lang.t("HISTORY_TRANSACTIONS")

        WebBoardPanel {
            objectName: "historyBoard"
            anchors.fill: parent

            Item { objectName: "boardTabs" }
            WebTableLayout { anchors.fill: parent }
        }
    }
}

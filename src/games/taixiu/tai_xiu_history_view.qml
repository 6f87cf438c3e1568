import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Taixiu

TaiXiuHistoryView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("TX_HISTORY_TITLE")
        width: 1180
        height: 680

        DataTableLayout { anchors.fill: parent }
    }
}

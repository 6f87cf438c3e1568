import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Bautom

BCCHistoryMoneyView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("BCC_HISTORY_TITLE")
        width: 1180
        height: 660

        DataTableLayout { anchors.fill: parent }
    }
}

import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Longho

LongHoHistoryView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("LHO_HISTORY_TITLE")
        width: 1220
        height: 680

        DataTableLayout { anchors.fill: parent }
    }
}

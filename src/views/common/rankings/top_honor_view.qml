import QtQuick
import Portal.Ui
import Portal.Views

TopHonorView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("RANKING_HONOURS")
        width: 1060
        height: 680

        DataTableLayout { anchors.fill: parent }
    }
}

import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Fish

FishPaytablePopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("FISH_PAYTABLE_TITLE")
        width: 760
        height: 680

        DataTableLayout { anchors.fill: parent }
    }
}

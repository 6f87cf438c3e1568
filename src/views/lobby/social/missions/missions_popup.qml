import QtQuick
import Portal.Ui
import Portal.Social

MissionsPopup {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1180
        height: 690
        title: Lang.t("MISSIONS_TITLE")

        MissionsBody {}
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

TolView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 560
        height: 240
        title: Lang.t("ROOMS_SIGNAL")

        Button { objectName: "sendSignal"; anchors.centerIn: parent; width: 300; kind: "primary"; text: Lang.t("ROOMS_SEND") }
    }
}

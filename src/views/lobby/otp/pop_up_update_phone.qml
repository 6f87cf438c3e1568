import QtQuick
import Portal.Ui
import Portal.Lobby

PopUpUpdatePhone {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 640
        height: 440
        title: Lang.t("ANNOUNCEMENT")

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72; source: "emoji/📱" }
        Label {
            y: 84
            width: parent.width
            height: 100
            size: 22
            color: Theme.muted
            wrap: true
            fit: true
            align: Text.AlignHCenter
            text: Lang.t("UPDATE_PHONE_PROMPT")
        }
        Button {
            objectName: "updatePhone"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            kind: "primary"
            text: Lang.t("ANNOUNCEMENT_BTN_UPDATE_PHONE")
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Views

LobbyChatView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("CHAT_TITLE")

        ChatBox { anchors.fill: parent; sendKind: "primary" }
    }
}

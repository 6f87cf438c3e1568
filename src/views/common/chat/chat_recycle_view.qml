import QtQuick
import Portal.Ui
import Portal.Views

ChatRecycleView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("CHAT_TITLE")

        LongListBox {
            objectName: "chatLines"
            anchors { fill: parent; bottomMargin: input.height + 8 }
            spacing: 0
            emptyText: Lang.t("CHAT_EMPTY")
            emptyIcon: "emoji/💬"
        }
        ChatInputLayout { id: input; anchors.bottom: parent.bottom; width: parent.width; sendKind: "primary" }
    }
}

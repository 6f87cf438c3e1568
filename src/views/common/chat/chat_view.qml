import QtQuick
import Portal.Ui
import Portal.Views

ChatView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        title: Lang.t("CHAT_QUICK_TITLE")
        width: 1100
        height: 520

        ScrollArea {
            objectName: "phrases"
            anchors { fill: parent; rightMargin: emoticons.width + Theme.margin }

            Grid { objectName: "quickChatContent"; columns: 2; spacing: 8 }
        }
        Grid { id: emoticons; objectName: "emoticonContent"; anchors.right: parent.right; columns: 3; spacing: 14 }
    }
}

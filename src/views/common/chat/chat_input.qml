import QtQuick
import Portal.Ui
import Portal.Views

ChatInput {
    id: root

    property alias sendKind: send.kind

    objectName: "chatInput"
    height: Theme.touch

    Field { objectName: "chatText"; width: send.x - 8; placeholder: Lang.t("CHAT_PLACEHOLDER") }
    Button {
        id: send
        objectName: "sendChat"
        anchors.right: parent.right
        text: root.width > 480 ? Lang.t("CHAT_SEND") : ""
        icon: text === "" ? "builtin/send" : ""
    }
}

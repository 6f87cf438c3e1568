import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaInviteView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 560
        height: 600

        Label {
            id: note
            width: parent.width
            text: Lang.t("XOCDIA_INVITE_NOTE")
            size: Theme.textSmall
            color: Theme.muted
            wrap: true
        }
        ListBox {
            objectName: "invitable"
            anchors { fill: parent; topMargin: note.height + Theme.gap; bottomMargin: Theme.touch + Theme.gap }
            emptyText: Lang.t("XOCDIA_INVITE_NONE")
        }
        Button {
            objectName: "inviteSend"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            kind: "primary"
            text: Lang.t("XOCDIA_INVITE_SEND")
        }
    }
}

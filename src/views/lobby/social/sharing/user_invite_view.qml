import QtQuick
import Portal.Ui
import Portal.Social

UserInviteView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 960
        height: 680
        title: Lang.t("SHARE_TITLE")

        Row {
            id: top
            spacing: Theme.gap

            Button { objectName: "share"; width: 300; kind: "primary"; icon: "emoji/📣"; text: Lang.t("SHARE_SHARE") }
            Field { objectName: "searchFriend"; width: 330; icon: "emoji/🔎"; placeholder: Lang.t("SHARE_SEARCH") }
            CheckBox { objectName: "selectAll"; text: Lang.t("SHARE_ALL") }
        }
        LongListBox {
            objectName: "friends"
            y: top.height + Theme.gap
            width: parent.width
            height: parent.height - y - invite.height - Theme.gap
            emptyText: Lang.t("SHARE_NO_FRIENDS")
            emptyIcon: "emoji/🫂"
        }
        Button {
            id: invite
            objectName: "invite"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 320
            icon: "emoji/✉️"
            text: Lang.t("SHARE_INVITE")
        }
    }
}

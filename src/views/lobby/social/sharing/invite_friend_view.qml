import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Social

InviteFriendView {
    anchors.fill: parent

    Dimmer {}
    PopupFrame {
        width: 1060
        height: 680
        title: Lang.t("REFERRAL_TITLE")

        Row {
            id: labels
            width: parent.width
            spacing: Theme.margin

            Label { objectName: "inviteCode"; width: (parent.width - Theme.margin) / 2; wrap: true }
            Label { objectName: "inviteLink"; width: (parent.width - Theme.margin) / 2; wrap: true }
        }
        Row {
            id: form
            y: 84
            spacing: Theme.gap

            Field { objectName: "referralName"; width: 560; maximumLength: 32; icon: "emoji/👤"; placeholder: Lang.t("REFERRAL_NAME") }
            Button { objectName: "sendReferral"; width: 300; kind: "primary"; text: Lang.t("REFERRAL_SEND") }
        }
        WebBoardPanel {
            objectName: "invitedPlayers"
            y: form.y + form.height + Theme.gap
            width: parent.width
            height: parent.height - y

            Item { objectName: "boardTabs" }
            WebTableLayout { anchors.fill: parent }
        }
    }
}

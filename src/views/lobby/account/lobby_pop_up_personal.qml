import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

LobbyPopUpPersonal {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        width: 1220
        height: 680
        title: Lang.t("PERSONAL_TITLE")

        Column {
            width: 264
            spacing: Theme.gap

            Tab { objectName: "personalTab"; width: parent.width; icon: "emoji/👤"; text: Lang.t("PERSONAL_INFO") }
            Tab { objectName: "securityTab"; width: parent.width; icon: "emoji/🛡️"; text: Lang.t("PERSONAL_SECURITY") }
            Button { objectName: "personalVip"; width: parent.width; icon: "emoji/👑"; text: "VIP" }
            Button { objectName: "personalGiftCode"; width: parent.width; icon: "emoji/🎁"; text: Lang.t("TABBED_GIFT_CODE") }
        }
        Rectangle { x: 286; width: 2; height: parent.height; color: Theme.row }
        Item {
            id: content
            anchors { fill: parent; leftMargin: 312 }

            UserLobbyInfoView {
                objectName: "personalInfo"
                anchors.fill: parent

                Column {
                    width: 220
                    spacing: Theme.gap

                    UserAvatarLayout { width: 200; height: 200; anchors.horizontalCenter: parent.horizontalCenter }
                    Button { objectName: "changeAvatar"; width: parent.width; icon: "emoji/🎨"; size: 22; text: Lang.t("PERSONAL_CHANGE_AVATAR") }
                }
                Column {
                    x: 252
                    width: parent.width - x
                    spacing: 6

                    Label { objectName: "displayName"; width: parent.width; height: 48; size: Theme.textTitle; bold: true; color: Theme.gold }
                    InfoRow { title: Lang.t("PERSONAL_ACCOUNT"); Label { objectName: "accountName"; anchors.fill: parent } }
                    InfoRow { title: Lang.t("PERSONAL_ID"); Label { objectName: "userId"; anchors.fill: parent } }
                    InfoRow { title: "VIP"; Label { objectName: "vipLevel"; anchors.fill: parent; color: Theme.gold } }
                    InfoRow { title: Lang.t("PERSONAL_PHONE"); Label { objectName: "phone"; anchors.fill: parent } }
                    Row {
                        spacing: Theme.gap

                        MoneyPill { objectName: "money"; width: 290; height: 52 }
                        MoneyPill { objectName: "moneyK"; width: 290; height: 52; moneyType: 1 }
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    spacing: Theme.gap

                    Button { objectName: "personalVault"; width: 280; icon: "emoji/🏦"; size: 22; text: Lang.t("TABBED_VAULT") }
                    Button { objectName: "personalHistory"; width: 280; icon: "emoji/📜"; size: 22; text: Lang.t("TABBED_HISTORY") }
                    Button { objectName: "personalLogout"; width: 280; kind: "danger"; icon: "emoji/🚪"; size: 22; text: Lang.t("TABBED_LOG_OUT") }
                }
            }
            ChangeUserAvatarLayout { objectName: "avatarPicker"; anchors.fill: parent; visible: false }
            ChangeUserInfoViewLayout { objectName: "security"; anchors.fill: parent; visible: false }
        }
    }

    component InfoRow: Item {
        property alias title: caption.text
        default property alias value: value.data

        width: parent.width
        height: 48

        Label { id: caption; width: 200; height: parent.height; size: Theme.textSmall; color: Theme.muted }
        Item { id: value; x: 200; width: parent.width - 200; height: parent.height }
    }
}

// A page of its own with the quick ways in beside the form or, embedded, the form alone.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

LoginView {
    id: root

    property bool embedded: false
    // What lies in the quick-login panel.
    default property alias quickWays: quickPanel.data
    readonly property int columnWidth: embedded ? 520 : 420

    implicitWidth: 700
    implicitHeight: 400
    posTween: embedded ? 0 : 236

    children: [
        Dimmer { visible: !root.embedded },
        PopupFrame {
            visible: !root.embedded
            width: 960
            height: 540
            title: resetPanel.visible ? Lang.t("LOGIN_RESET_TITLE") : Lang.t("LOGIN_TITLE")
        },
        Item {
            anchors { centerIn: parent; verticalCenterOffset: root.embedded ? 0 : 38 }
            width: root.columnWidth
            height: 384

            Item {
                objectName: "objLogin"
                anchors.fill: parent

                Item { id: quickPanel; objectName: "quickPanel"; anchors.fill: parent }
                Rectangle {
                    anchors.centerIn: parent
                    visible: !root.embedded
                    width: 2
                    height: parent.height
                    color: Theme.row
                }
                Column {
                    objectName: "inputPanel"
                    width: root.columnWidth
                    spacing: Theme.gap

                    Field {
                        objectName: "userName"
                        width: parent.width
                        icon: "emoji/👤"
                        placeholder: Lang.t("LOGIN_USER_NAME")
                    }
                    Field {
                        objectName: "password"
                        width: parent.width
                        icon: "emoji/🔑"
                        secret: true
                        placeholder: Lang.t("LOGIN_PASSWORD")
                    }
                    Row {
                        CheckBox {
                            objectName: "savePassword"
                            width: root.columnWidth / 2
                            text: Lang.t("LOGIN_REMEMBER")
                        }
                        Button {
                            objectName: "forgotPassword"
                            width: root.columnWidth / 2
                            kind: "flat"
                            size: Theme.textSmall
                            text: Lang.t("LOGIN_FORGOT")
                        }
                    }
                    Button {
                        objectName: "login"
                        width: parent.width
                        height: 76
                        kind: "primary"
                        size: 28
                        text: Lang.t("LOGIN_TITLE")
                    }
                    Row {
                        spacing: Theme.gap

                        HalfButton { objectName: "loginHotline"; icon: "emoji/📞"; text: Lang.t("LOBBY_HOTLINE") }
                        HalfButton { objectName: "loginFanpage"; icon: "emoji/👥"; text: Lang.t("LOBBY_FANPAGE") }
                    }
                }
            }
            Column {
                id: resetPanel
                objectName: "objResetPass"
                visible: false
                width: root.columnWidth
                spacing: Theme.gap

                Label {
                    width: parent.width
                    height: 68
                    text: Lang.t("LOGIN_RESET_HELP")
                    color: Theme.muted
                    size: Theme.textSmall
                    wrap: true
                    align: Text.AlignHCenter
                }
                Field {
                    objectName: "resetUserName"
                    width: parent.width
                    icon: "emoji/👤"
                    placeholder: Lang.t("LOGIN_USER_NAME")
                }
                CountryPickerLayout { objectName: "resetCountry"; width: parent.width; prompt: "Select\ncountry" }
                Field {
                    objectName: "resetPhone"
                    width: parent.width
                    icon: "emoji/📱"
                    placeholder: Lang.t("LOGIN_PHONE")
                }
                Row {
                    spacing: Theme.gap

                    HalfButton { objectName: "backToLogin"; text: Lang.t("LOGIN_BACK") }
                    HalfButton { objectName: "resetPassword"; kind: "primary"; text: Lang.t("LOGIN_RESET") }
                }
            }
        }
    ]

    component HalfButton: Button {
        width: (parent.parent.width - Theme.gap) / 2
        size: 22
    }
}

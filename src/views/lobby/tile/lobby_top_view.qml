// The tile lobby's top bar: a greeting and the ways in for a visitor, or the player's strip.
import QtQuick
import Portal.Ui
import Portal.Views

Rectangle {
    id: root

    height: 92
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelTop }
        GradientStop { position: 1; color: Theme.panelBottom }
    }

    Item {
        objectName: "notLoginPanel"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: switches.width + Theme.margin + Theme.gap }
        visible: false

        Picture { y: 8; width: 76; height: 76; source: "builtin/logo" }
        Label { x: 90; y: 10; width: 560; height: 40; text: Lang.t("LOBBY_WELCOME"); size: 28; bold: true; color: Theme.gold }
        Label { x: 90; y: 48; width: 560; height: 32; text: Lang.t("LOBBY_VISITOR_HINT"); size: Theme.textSmall; color: Theme.muted }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Button { objectName: "openRegister"; width: 180; text: Lang.t("LOBBY_REGISTER") }
            Button { objectName: "openLogin"; width: 200; kind: "primary"; text: Lang.t("LOGIN_TITLE") }
        }
    }
    Item {
        objectName: "loggedPanel"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: switches.width + Theme.margin + Theme.gap }
        visible: false

        UserLobbyInfoViewLayout {
            anchors { left: parent.left; right: playerButtons.left; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            afterVip: [
                VipText { text: "·" },
                VipText { objectName: "vipPoints" },
                VipText { text: Lang.t("LOBBY_POINTS") }
            ]

            UIButton { objectName: "openProfile"; width: 300; height: parent.height }
        }
        Row {
            id: playerButtons
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Button { objectName: "openChat"; icon: "emoji/💬" }
            Button {
                objectName: "openMail"
                icon: "emoji/✉️"

                Badge { objectName: "newMailCount"; x: 42; y: -10; visible: false }
            }
            Button { objectName: "logout"; icon: "emoji/🚪" }
        }
    }
    Row {
        id: switches
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Button {
            objectName: "sound"

            Picture { objectName: "soundOn"; anchors { fill: parent; margins: 13 } source: "emoji/🔊" }
            Picture { objectName: "soundOff"; anchors { fill: parent; margins: 13 } source: "emoji/🔇" }
        }
        Button { objectName: "openSettings"; icon: "emoji/⚙️" }
    }
    Rectangle { y: root.height - height; width: root.width; height: 2; color: Theme.goldLine }

    component VipText: Label { height: 30; size: Theme.textSmall; bold: true; color: Theme.gold }
}

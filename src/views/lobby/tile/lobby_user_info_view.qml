import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Lobby

LobbyUserInfoView {
    id: root

    // As the amounts that change are shown.
    moneyFormat: UserLobbyInfoView.Short
    implicitWidth: 600
    implicitHeight: 96

    RowPlate {}
    UserAvatarLayout { x: 14; anchors.verticalCenter: parent.verticalCenter }
    Label { objectName: "displayName"; x: 96; y: 14; width: root.width - 350; height: 36; size: 26; bold: true }
    Row {
        x: 96
        y: 50
        spacing: 8

        Detail { objectName: "vipName" }
        Detail { text: "· " + Lang.t("LOBBY_LEVEL") }
        Detail { objectName: "level" }
    }
    Item {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 230
        height: 56

        Item { objectName: "objKim"; anchors.fill: parent; MoneyPill { objectName: "money"; anchors.fill: parent } }
        Item {
            objectName: "objKimK"
            anchors.fill: parent

            MoneyPill { objectName: "moneyK"; anchors.fill: parent; moneyType: 1 }
        }
    }

    component Detail: Label { height: 30; size: Theme.textSmall; bold: true; color: Theme.gold }
}

// The player's block in the bottom bar: picture, name and VIP level, and the two balances one above the other.
import QtQuick
import Portal.Ui
import Portal.Views

UserLobbyInfoView {
    id: root

    width: 484
    height: 86

    UIButton {
        objectName: "openProfile"
        width: 244
        height: root.height

        UserAvatarLayout { anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76 }
        Label { objectName: "displayName"; x: 88; y: 8; width: 156; height: 38; size: 26; bold: true }
        Label { id: vip; objectName: "vipName"; x: 88; y: 46; width: 156; height: 30; size: Theme.textSmall; bold: true; color: Theme.gold }
    }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4

        MoneyPill { objectName: "money"; width: 232; height: 42; size: Theme.textBody }
        MoneyPill { id: second; objectName: "moneyK"; width: 232; height: 42; size: Theme.textBody; moneyType: 1 }
    }
    ActiveObject { activeConfig: "vip"; lstObject: [vip] }
    ActiveObject { activeConfig: "money_k"; lstObject: [second] }
}

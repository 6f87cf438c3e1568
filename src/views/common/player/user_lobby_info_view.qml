// The player strip of a top bar: picture, name, VIP level and both balances.
import QtQuick
import Portal.Ui
import Portal.Views

UserLobbyInfoView {
    id: root

    // Follows the VIP level on its line.
    property alias afterVip: afterVip.data
    readonly property int pillWidth: Math.min(270, (width - 340) / 2)

    implicitWidth: 900
    implicitHeight: 68

    UserAvatarLayout { width: height; height: root.height }
    Label { objectName: "displayName"; x: 82; width: 236; height: 36; size: 26; bold: true }
    Row {
        id: vipLine
        x: 82
        y: 36
        spacing: 6

        Label { objectName: "vipName"; height: 30; size: Theme.textSmall; bold: true; color: Theme.gold }
        Row { id: afterVip; spacing: 6 }
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        MoneyPill {
            objectName: "money"
            width: root.pillWidth

            TopUpButton { objectName: "openCashIn" }
        }
        MoneyPill {
            id: second
            objectName: "moneyK"
            width: root.pillWidth
            moneyType: 1

            TopUpButton { objectName: "openBuySilver" }
        }
    }
    ActiveObject { activeConfig: "vip"; lstObject: [vipLine] }
    ActiveObject { activeConfig: "money_k"; lstObject: [second] }

    component TopUpButton: UIButton {
        anchors { right: parent.right; rightMargin: -4; verticalCenter: parent.verticalCenter }
        width: Theme.touch
        height: Theme.touch

        ButtonFace { anchors.centerIn: parent; width: 44; height: 44; radius: 22; text: "+" }
    }
}

import QtQuick
import Portal.Ui
import Portal.Lobby

LobbyPotItemView {
    id: root

    width: parent.width
    height: 72

    RowPlate {}
    Picture { objectName: "icon"; x: 10; anchors.verticalCenter: parent.verticalCenter }
    Label {
        objectName: "jackpotGame"
        x: 70
        y: 4
        width: root.width - 80
        height: 30
        size: Theme.textSmall
        color: Theme.muted
    }
    Label { objectName: "jackpot"; x: 70; y: 32; width: root.width - 80; height: 36; size: 26; bold: true; color: Theme.gold }
}

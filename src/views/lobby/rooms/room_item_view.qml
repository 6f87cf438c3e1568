import QtQuick
import Portal.Ui
import Portal.Lobby

RoomItemView {
    id: root

    readonly property color ink: isEven ? Qt.rgba(0.035714287, 0.019607844, 0.01, 1) : "white"

    width: parent?.width ?? 0
    height: 52

    Item {
        objectName: "itemContent"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: 10; color: Theme.muted; opacity: root.isEven ? 1 : 0.01 }
        Row {
            Label { objectName: "roomId"; width: root.width / 4; height: 52; color: root.ink; align: Text.AlignHCenter }
            Label { objectName: "roomBet"; width: root.width / 4; height: 52; color: root.ink; align: Text.AlignHCenter }
            Label { objectName: "roomPlayers"; width: root.width / 4; height: 52; color: root.ink; align: Text.AlignHCenter }
            Label { objectName: "roomMinMoney"; width: root.width / 4; height: 52; color: root.ink; align: Text.AlignHCenter }
        }
    }
}

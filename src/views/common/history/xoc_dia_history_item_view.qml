pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Views

XocDiaHistoryItemView {
    id: root

    height: 76

    RowPlate { opacity: root.isEven ? 1 : 0.35 }
    Row {
        anchors.fill: parent
        spacing: 4

        Label { objectName: "roundNumber"; width: 50; height: root.height; size: Theme.textSmall; align: Text.AlignHCenter }
        Label { objectName: "roundTime"; width: 130; height: root.height; size: Theme.textSmall; wrap: true; align: Text.AlignHCenter }
        Label { objectName: "roundId"; width: 110; height: root.height; size: Theme.textSmall; align: Text.AlignHCenter }
        Label { objectName: "roundWon"; width: 110; height: root.height; size: Theme.textSmall; bold: true; color: Theme.gold; align: Text.AlignRight }
        Repeater {
            model: 6

            Item {
                id: door

                required property int index

                width: 92
                height: root.height

                Rectangle {
                    anchors { fill: parent; margins: 6 }
                    radius: 8
                    color: "transparent"
                    border { width: 2; color: Theme.gold }
                    visible: door.index === root.boughtDoor
                }
                Label {
                    objectName: "roundBet" + door.index
                    anchors.fill: parent
                    size: Theme.textSmall
                    fit: true
                    align: Text.AlignHCenter
                }
            }
        }
        Item {
            width: 90
            height: root.height

            Picture {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                visible: root.resultPicture >= 0
                source: ["emoji/⚪", "emoji/🔴", "emoji/🟠", "emoji/🟡", "emoji/🟢"][Math.max(0, root.resultPicture)]
            }
            Label {
                x: 54
                width: 36
                height: root.height
                size: Theme.textSmall
                bold: true
                visible: root.oddMark >= 0
                color: root.oddMark === 1 ? Theme.alert : Theme.success
                text: root.oddMark === 1 ? "L" : "C"
            }
        }
    }
}

import QtQuick
import Portal.Ui
import Portal.Xdm

XdmRoadView {
    id: root

    component Coins: Row {
        property var faces: []

        spacing: 1

        Repeater {
            model: parent.faces

            Picture {
                required property int modelData

                width: 16
                height: 16
                source: modelData === 1 ? "xdm/coin_one" : "xdm/coin_zero"
            }
        }
    }
    component Counter: Row {
        property alias name: count.objectName
        default property alias face: holder.data

        spacing: 6
        height: 30

        Item { id: holder; width: 70; height: 30 }
        Label { id: count; width: 40; height: 30; text: "0"; size: Theme.textSmall; bold: true; color: Theme.gold }
    }

    implicitWidth: columns * cellSize + 360
    implicitHeight: cellsInColumn * cellSize

    Rectangle {
        width: root.columns * root.cellSize
        height: root.cellsInColumn * root.cellSize
        radius: 8
        color: "#66000000"
        border { width: 1; color: Theme.goldLine }

        Item { objectName: "roadGrid"; anchors.fill: parent }
    }
    Grid {
        x: root.columns * root.cellSize + 16
        y: 10
        columns: 3
        rowSpacing: 14
        columnSpacing: 10

        Counter { name: "roadCount0"; Label { anchors.verticalCenter: parent.verticalCenter; width: 70; text: Lang.t("XDM_EVEN"); size: Theme.textSmall; color: Theme.muted } }
        Counter { name: "roadCount1"; Coins { anchors.verticalCenter: parent.verticalCenter; faces: [0, 0, 0, 0] } }
        Counter { name: "roadCount2"; Coins { anchors.verticalCenter: parent.verticalCenter; faces: [1, 1, 1, 1] } }
        Counter { name: "roadCount3"; Label { anchors.verticalCenter: parent.verticalCenter; width: 70; text: Lang.t("XDM_ODD"); size: Theme.textSmall; color: Theme.muted } }
        Counter { name: "roadCount4"; Coins { anchors.verticalCenter: parent.verticalCenter; faces: [1, 1, 1, 0] } }
        Counter { name: "roadCount5"; Coins { anchors.verticalCenter: parent.verticalCenter; faces: [0, 0, 0, 1] } }
    }
}

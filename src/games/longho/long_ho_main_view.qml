import QtQuick
import Portal.Ui
import Portal.Longho

LongHoMainView {
    component FeltButton: Button {
        width: 170
        size: Theme.textSmall
    }

    anchors.fill: parent

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        DragHandler { objectName: "felt"; x: table.x; y: table.y; width: table.width; height: 452 }
        Item {
            objectName: "dialogPopup"
            anchors.fill: parent

            LongHoTableLayout { id: table; objectName: "table"; x: 120; y: 62 }
            FeltButton {
                objectName: "storm"
                x: table.x + 66
                y: table.y + 384
                icon: "emoji/🌪️"
                text: Lang.t("LHO_STORM")

                Picture { objectName: "lockMark0"; anchors { right: parent.right; top: parent.top; margins: -8 } width: 34; height: 34; source: "emoji/🔒" }
            }
            FeltButton { objectName: "tableHistory"; x: table.x + table.width - width - 66; y: table.y + 384; icon: "emoji/📜"; text: Lang.t("TX_HISTORY") }
            Row {
                anchors.horizontalCenter: table.horizontalCenter
                y: 14
                spacing: 360

                Tab { objectName: "roomMain"; width: 150; icon: "builtin/coin"; size: 22; isOn: true }
                Tab { objectName: "roomSecond"; width: 150; icon: "builtin/gem"; size: 22 }
            }
            Plate {
                anchors.horizontalCenter: table.horizontalCenter
                y: 6
                width: 300
                height: 60
                radius: 30
                topColor: Theme.night
                bottomColor: Theme.night
                lineColor: Theme.gold
                lift: 0

                Picture { objectName: "roomSwitch"; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 42; height: 42; source: "builtin/coin" }
                Label { objectName: "pot"; x: 62; width: 224; height: parent.height; size: 30; bold: true; color: Theme.gold; align: Text.AlignHCenter }
                Picture { objectName: "lockMark1"; anchors { right: parent.right; top: parent.top; margins: -6 } width: 34; height: 34; source: "emoji/🔒" }
            }
            Label { objectName: "debugServer"; x: 12; y: 8; size: Theme.textSmall; color: Theme.muted; visible: false }
            CloseButton { x: 1172; y: 62 }
            UIButton { objectName: "selectCover"; anchors.fill: table; isScaleWhenClicked: false; visible: false }
        }
    }
}

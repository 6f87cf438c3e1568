import QtQuick
import Portal.Ui
import Portal.Social

EventItemView {
    id: root

    height: 84

    RowPlate { lit: root.pressed }
    Picture { objectName: "eventIcon"; x: 8; y: 8; width: 68; height: 68; source: "emoji/🎉" }
    Label { objectName: "eventName"; x: 84; y: 4; width: root.width - x - 8; height: 40; bold: true; size: 22 }
    Label { objectName: "eventGame"; x: 84; y: 44; width: (root.width - x) / 2; height: 34; size: Theme.textSmall; color: Theme.gold }
    Label {
        objectName: "eventTime"
        x: 84 + (root.width - 84) / 2
        y: 44
        width: (root.width - 84) / 2 - 8
        height: 34
        size: Theme.textSmall
        color: Theme.muted
        align: Text.AlignRight
    }
}

import QtQuick
import Portal.Ui
import Portal.Social

EventItemView {
    id: root

    // A line each for the name, the game and the time: side by side, a time such as "Saturday and Sunday" shrank
    // unreadably and was cut.
    height: 112

    RowPlate { lit: root.pressed }
    Picture { objectName: "eventIcon"; x: 8; y: (root.height - height) / 2; width: 68; height: 68; source: "emoji/🎉" }
    Label { objectName: "eventName"; x: 84; y: 4; width: root.width - x - 8; height: 36; bold: true; size: 22 }
    Label { objectName: "eventGame"; x: 84; y: 40; width: root.width - x - 8; height: 34; size: Theme.textSmall; color: Theme.gold }
    Label { objectName: "eventTime"; x: 84; y: 74; width: root.width - x - 8; height: 34; size: Theme.textSmall; color: Theme.muted }
}

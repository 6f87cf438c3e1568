import QtQuick
import Portal.Ui
import Portal.Social

LevelItemView {
    id: root

    height: 96

    RowPlate {}
    Picture { objectName: "levelReached"; x: 16; y: 24; width: 48; height: 48; source: "emoji/🏅" }
    Label { objectName: "levelTitle"; x: 80; y: 6; width: root.width - x - 16; height: 40; bold: true; color: Theme.gold }
    Label { objectName: "levelText"; x: 80; y: 46; width: root.width - x - 16; height: 44; size: Theme.textSmall; color: Theme.muted }
}

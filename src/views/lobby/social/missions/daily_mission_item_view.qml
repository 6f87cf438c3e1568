import QtQuick
import Portal.Ui
import Portal.Social

DailyMissionItemView {
    id: root

    height: 68

    RowPlate { lit: root.pressed }
    Picture { x: 12; y: 12; width: 44; height: 44; source: root.isDone ? "emoji/✅" : "emoji/🎯" }
    Label {
        objectName: "missionTitle"
        x: 68
        width: root.width - x - 230
        height: root.height
        bold: true
        color: root.isDone ? "#ff7b5c" : Theme.text
    }
    Label { objectName: "missionProgress"; x: root.width - 220; width: 100; height: root.height; align: Text.AlignHCenter }
    Label {
        objectName: "missionPoint"
        x: root.width - 116
        width: 104
        height: root.height
        size: Theme.textSmall
        color: Theme.gold
        align: Text.AlignRight
    }
}

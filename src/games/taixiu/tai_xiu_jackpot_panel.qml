// It lies over the whole table, and takes no touches.
import QtQuick
import Portal.Ui
import Portal.Games
import Portal.Taixiu

TaiXiuJackpotPanel {
    Picture { objectName: "jpReady"; anchors.centerIn: pot; width: 300; height: 300; source: "builtin/glow"; visible: false }
    Panel {
        id: pot
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        width: 290
        height: 76
        radius: height / 2

        Picture { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "emoji/🏆" }
        Label { objectName: "eventPot"; x: 72; y: 5; width: 194; height: 46; size: 32; bold: true; color: Theme.gold }
        ProgressBar { objectName: "jpProgress"; x: 72; y: 53; width: 184; height: 10; color: Theme.gold }
    }
    MarkRowLayout { objectName: "eventStreak"; anchors.horizontalCenter: parent.horizontalCenter; y: 42 }

    Item {
        objectName: "potEffect"
        anchors.fill: parent
        visible: false

        Picture {
            objectName: "groupPot"
            anchors.centerIn: parent
            width: 760
            height: 440
            source: "builtin/win/pot"

            Label { objectName: "potReceiver"; x: 110; y: 255; width: 540; height: 70; size: Theme.textHuge; bold: true; align: Text.AlignHCenter }
            Label { objectName: "potValue"; x: 165; y: 354; width: 430; height: 60; size: Theme.textHuge; bold: true; color: Theme.gold; align: Text.AlignHCenter }
        }
    }
}

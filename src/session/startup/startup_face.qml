// What the splash and the loading scene share, so that one follows the other without a jump: logo, bar and version.
import QtQuick
import Portal.Ui

Item {
    anchors.fill: parent

    Item {
        objectName: "logo"
        anchors { centerIn: parent; verticalCenterOffset: -70 }
        width: 620
        height: 400

        Picture { anchors.centerIn: parent; width: 760; height: 760; source: "builtin/glow"; opacity: 0.35 }
        Picture { anchors.fill: parent; source: "builtin/logo" }
    }
    Column {
        objectName: "progress"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
        width: 900
        spacing: Theme.gap

        Label { objectName: "progressText"; width: parent.width; height: 48; size: 28; bold: true; align: Text.AlignHCenter }
        ProgressBar {
            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: 22
            color: Theme.gold
        }
    }
    Label {
        objectName: "version"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        size: Theme.textSmall
        color: Theme.muted
    }
}

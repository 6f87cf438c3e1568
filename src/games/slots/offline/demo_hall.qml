import QtQuick
import Portal.Ui
import Portal.Slots

DemoHall {
    anchors.fill: parent

    Backdrop {}
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 300; source: "builtin/logo" }
        Panel {
            width: 960
            height: notice.height + 2 * 32

            Picture { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140; source: "emoji/🎰" }
            Column {
                id: notice
                x: 212
                y: 32
                width: parent.width - x - 36
                spacing: Theme.gap

                Label {
                    objectName: "demoTitle"
                    width: parent.width
                    text: Lang.t("DEMO_TITLE")
                    size: 36
                    bold: true
                    color: Theme.gold
                }
                Label { objectName: "demoNotice"; width: parent.width; wrap: true; text: Lang.t("DEMO_NOTICE") }
                Rectangle { width: parent.width; height: 2; color: Theme.row }
                Label { objectName: "demoReason"; width: parent.width; wrap: true; color: Theme.muted }
            }
        }
    }
}

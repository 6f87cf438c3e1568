import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaShakeView {
    anchors.fill: parent
    visible: false

    Item {
        objectName: "dialogPopup"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
        width: 420
        height: 150

        Panel { anchors.fill: parent }
        Label { x: Theme.gap; y: 10; width: parent.width - 2 * Theme.gap; text: Lang.t("XOCDIA_SHAKE_TITLE"); color: Theme.gold; bold: true; align: Text.AlignHCenter }
        ProgressBar { objectName: "shakeTime"; x: Theme.margin; y: 50; width: parent.width - 2 * Theme.margin; color: Theme.gold }
        Button { objectName: "shakeNow"; anchors.horizontalCenter: parent.horizontalCenter; y: 74; width: 220; kind: "primary"; text: Lang.t("XOCDIA_SHAKE_NOW") }
    }
}

import QtQuick
import Portal.Ui
import Portal.Xocdia

XocDiaStandingView {
    anchors.fill: parent
    visible: false

    Dimmer {}
    PopupFrame {
        property bool onLeft: true

        title: Lang.t("XOCDIA_STANDING_TITLE")
        anchors.centerIn: undefined
        x: onLeft ? 40 : parent.width - width - 40
        y: 60
        width: 480
        height: 600

        ScrollArea {
            anchors.fill: parent

            Column { id: standing; objectName: "standingRows"; width: parent.width; spacing: 8 }
        }
        Label {
            objectName: "noneStanding"
            anchors.centerIn: parent
            width: parent.width
            text: Lang.t("XOCDIA_NONE_STANDING")
            color: Theme.muted
            align: Text.AlignHCenter
            wrap: true
        }
    }
}

// The fish screens' wait: a shell that turns beside what is awaited, on a plate of the sea's colours.
import QtQuick
import Portal.Ui
import Portal.Fish

LoadingPanel {
    width: 560
    height: 96
    visible: false

    Plate { anchors.fill: parent; lineColor: Theme.gold }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture {
            objectName: "loadingImage"
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            source: "emoji/🐚"
        }
        Label {
            objectName: "loadingText"
            anchors.verticalCenter: parent.verticalCenter
            width: 440
            wrap: true
            size: Theme.textBody
            color: Theme.text
        }
    }
}

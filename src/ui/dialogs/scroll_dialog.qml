import QtQuick
import Portal.Ui

ScrollDialog {
    anchors.fill: parent

    Item {
        objectName: "groupContent"
        anchors.centerIn: parent

        Plate {
            objectName: "rectScroll"
            anchors.centerIn: parent
            height: 88
            topColor: "#a31f33"
            bottomColor: "#4d0c1c"
            lineColor: Theme.gold
            lineWidth: 3

            Picture { x: -width / 2; y: 12; width: 64; height: 64; source: "builtin/coin" }
            Picture { x: parent.width - width / 2; y: 12; width: 64; height: 64; source: "builtin/coin" }
        }
        Item { objectName: "rectContent"; width: message.width + 120 }
        Label {
            id: message
            objectName: "textContent"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), 1000)
            size: 34
            bold: true
            color: Theme.goldLight
        }
    }
}

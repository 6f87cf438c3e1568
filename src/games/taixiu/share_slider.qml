import QtQuick
import Portal.Ui
import Portal.Taixiu

ShareSlider {
    id: root

    height: Theme.touch

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 14
        radius: 7
        color: Theme.night
        border.color: Theme.violetLine

        Rectangle { width: Math.max(track.height, track.width * root.value); height: parent.height; radius: 7; color: Theme.gold }
    }
    Rectangle {
        x: root.value * (root.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Theme.goldLight
        border.color: Theme.goldDark
        border.width: 3
    }
}

import QtQuick
import Portal.Ui
import Portal.Social

DayIconView {
    id: root

    property alias icon: picture.source

    width: 96
    height: 112

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 84
        height: 84
        radius: width / 2
        color: root.isSelected ? Theme.violet : Theme.night
        border { width: root.isSelected ? 4 : 2; color: root.isSelected ? Theme.gold : Theme.violetLine }

        Picture { id: picture; anchors.centerIn: parent; width: 52; height: 52; grey: root.isGrey; source: "emoji/🎁" }
    }
    Label {
        objectName: "dayTitle"
        y: 84
        width: root.width
        height: 28
        size: Theme.textSmall
        bold: true
        color: root.isGrey ? Theme.muted : Theme.gold
        align: Text.AlignHCenter
    }
}

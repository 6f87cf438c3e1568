import QtQuick
import Portal.Ui
import Portal.Games

ChipRow {
    implicitWidth: chipRowItems.implicitWidth
    implicitHeight: Theme.touch + 8

    Row {
        id: chipRowItems

        anchors.centerIn: parent
        spacing: 6

        Repeater {
            model: 7

            BetButton {
                id: chipButton

                required property int index
                property string picture: "builtin/stakes/100"

                objectName: "chip" + index
                width: Theme.touch + 4
                height: Theme.touch + 4

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + 6
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border { width: 3; color: Theme.gold }
                    visible: chipButton.selected
                }
                Picture { anchors.fill: parent; source: chipButton.picture; grey: !chipButton.interactable }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    align: Text.AlignHCenter
                    text: chipButton.text
                    bold: true
                    size: Theme.textSmall
                    fit: true
                }
            }
        }
    }
}

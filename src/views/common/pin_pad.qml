import QtQuick
import Portal.Ui
import Portal.Views

PinPad {
    implicitWidth: keys.width
    implicitHeight: keys.y + keys.height

    // Without the bounce, which would swallow the second of two quick taps.
    component Key: Button {
        width: 124
        height: 72
        size: Theme.textTitle
        isScaleWhenClicked: false
        kind: pressed ? "selected" : "normal"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22

        Repeater {
            model: 6

            ToggleBase {
                id: dot

                required property int index

                objectName: "pinDot" + index
                width: 28
                height: 28
                interactable: false

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: dot.isOn ? Theme.gold : Theme.night
                    border { width: 2; color: dot.isOn ? Theme.goldLight : Theme.violetLine }
                }
            }
        }
    }
    Grid {
        id: keys
        y: 52
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: 9

            Key {
                required property int index

                objectName: "digit" + text
                text: index + 1
            }
        }
        Item { width: 1; height: 1 }
        Key { objectName: "digit0"; text: "0" }
        Key { objectName: "erase"; text: "⌫" }
    }
}

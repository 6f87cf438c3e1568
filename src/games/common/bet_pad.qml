pragma ComponentBehavior: Bound

import QtQuick
import Portal.Ui
import Portal.Games

BetPad {
    id: root

    // Without the key that stakes the whole balance.
    property bool hasAll: true

    // Without the bounce, which would swallow the second of two quick taps.
    component Key: Button {
        isScaleWhenClicked: false
        kind: pressed ? "selected" : "normal"
    }

    presets: [1000, 5000, 10000, 50000, 100000, 500000, 1000000]
    width: 900
    height: 2 * Theme.touch + Theme.gap

    Blocker {}
    Row {
        objectName: "betDefaultPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Repeater {
            model: root.presets.length

            Key {
                required property int index

                objectName: "preset" + index
                width: Math.min(118, (root.width - (root.presets.length - 1) * Theme.gap) / root.presets.length)
            }
        }
    }
    Row {
        objectName: "betNumberPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 7

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "000"]

            Key {
                required property string modelData

                objectName: "key" + modelData
                width: modelData === "000" ? 88 : 66
                text: modelData
            }
        }
        Key { objectName: "keyDelete"; width: 74; icon: "builtin/backspace" }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Button { objectName: "betOther"; width: 196 }
        Button { objectName: "betAll"; width: 196; text: Lang.t("BET_ALL"); visible: root.hasAll }
        Button { objectName: "confirmBet"; width: 274; kind: "primary"; text: Lang.t("BET_CONFIRM") }
        Button { objectName: "cancelBet"; width: 196; text: Lang.t("ANNOUNCEMENT_CANCEL") }
    }
}

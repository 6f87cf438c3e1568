// The gallery's page of buttons, toggles and fields.
import QtQuick
import Portal.Ui
import Portal.Drive

Flow {
    spacing: 8

    Specimen {
        title: "Button"
        Button { text: Lang.t("ANNOUNCEMENT_CANCEL") }
        Button { text: Lang.t("ANNOUNCEMENT_CHARGING"); kind: "primary" }
        Button { text: Lang.t("ANNOUNCEMENT_CANCEL"); kind: "danger" }
        Button { text: Lang.t("ANNOUNCEMENT_CHARGING_LATER"); kind: "flat" }
        Button { text: Lang.t("LIST_RETRY"); icon: "emoji/🎁"; interactable: false }
        Button { icon: "emoji/⚙️" }
    }
    Specimen {
        title: "ToggleButton"
        ToggleButton { icon: "emoji/🔁"; selected: true }
        ToggleButton { icon: "emoji/🔁" }
    }
    Specimen {
        title: "Field"
        Field { width: 280; placeholder: Lang.t("LIST_EMPTY") }
        Field { width: 220; text: "secret"; secret: true; icon: "emoji/🔒" }
        Field { id: code; width: 180; text: "012 345"; interactable: false }
        CopyButton { textObject: code }
    }
    Specimen {
        title: "BetButton"
        UIToggleGroup {
            width: bets.width
            height: bets.height
            Row {
                id: bets
                spacing: 8
                BetButtonLayout { text: "100"; selected: true }
                BetButtonLayout { text: "10K" }
                BetButtonLayout { text: "1M"; interactable: false }
            }
        }
    }
    Specimen {
        title: "CheckBox"
        CheckBox { text: Lang.t("DIALOG_DONT_SHOW_AGAIN"); isOn: true }
        CheckBox { text: Lang.t("ANNOUNCEMENT") }
        CheckBox { text: Lang.t("ANNOUNCEMENT"); interactable: false }
    }
    Specimen {
        title: "Tab"
        Tab { text: "1"; isOn: true }
        Tab { text: "2" }
        Tab { text: "3"; interactable: false }
    }
    Specimen {
        title: "RadioButtonGroup"
        RadioButtonGroup {
            width: radios.width
            height: radios.height
            Row {
                id: radios
                objectName: "radios"
                spacing: 8
                CheckableButton { height: Theme.touch; source: "builtin/coin" }
                CheckableButton { height: Theme.touch; source: "builtin/gem" }
                CheckableButton { height: Theme.touch; source: "builtin/fish_coin" }
            }
        }
    }
    Specimen {
        title: "Long press, repeat, deep bounce, switch"
        UILongPressButton {
            id: held
            objectName: "longPress"
            width: 120
            height: Theme.touch
            ButtonFace { anchors.fill: parent; icon: "emoji/⏱️"; kind: ["normal", "selected", "danger"][held.look] }
        }
        UIPressButton {
            id: repeating
            width: Theme.touch
            height: Theme.touch
            ButtonFace { text: "+"; anchors.fill: parent; kind: repeating.pressed ? "selected" : "normal" }
        }
        UIMyButton { width: Theme.touch; height: Theme.touch; ButtonFace { icon: "emoji/🏀" } }
        UIActiveButton { width: Theme.touch; height: Theme.touch; objActive: lamp; ButtonFace { icon: "emoji/🔌" } }
        Picture { id: lamp; height: Theme.touch; source: "emoji/💡" }
    }
    Specimen {
        title: "ToggleMenuView"
        ToggleMenuViewLayout { Button { icon: "emoji/🔊" } }
    }
    Specimen {
        title: "ScrollController"
        ScrollArea {
            id: area
            width: 120
            height: 130
            Label { width: 110; height: 360; text: "1\n2\n3\n4\n5\n6\n7\n8\n9" }
        }
        ScrollController { objectName: "slider"; scrollRect: area }
    }
}

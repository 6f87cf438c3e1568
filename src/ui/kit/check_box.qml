// A box to tick, with its caption.
import QtQuick
import Portal.Ui

ToggleBase {
    id: root

    implicitWidth: caption.x + Math.ceil(caption.implicitWidth)
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 9
        color: root.isOn ? Theme.gold : Theme.night
        border { width: 2; color: root.isOn ? Theme.goldLight : Theme.violetLine }

        Picture { anchors.centerIn: parent; width: 26; height: 26; source: "builtin/tick"; visible: root.isOn }
    }
    Label { id: caption; x: 48; width: root.width - x; height: root.height; text: root.text; size: 22 }
}

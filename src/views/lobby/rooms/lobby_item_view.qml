// One lobby in the list of lobbies.
import QtQuick
import Portal.Ui

ToggleBase {
    id: root

    property int index
    readonly property var lstIcon: ["emoji/🥉", "emoji/🥈", "emoji/🥇", "emoji/💎", "emoji/👑"]

    exclusive: true
    width: parent?.width ?? 0
    height: 76

    ButtonFace {
        objectName: "itemContent"
        anchors.fill: parent
        kind: root.isOn ? "selected" : "normal"
        icon: root.lstIcon[Math.min(root.index, root.lstIcon.length - 1)]
        text: root.text
    }
}

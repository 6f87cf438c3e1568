// The picture of a hand's class: a gold ribbon with its sign and its name.
import QtQuick
import Portal.Ui

Item {
    id: root

    // The class, as the hand names count them: 0 is "good luck", 1 no hand, 10 a royal flush.
    property int hand

    readonly property var signs: ["🍀", "🃏", "🤴", "✌️", "🔱", "🪜", "🌊", "🏠", "💎", "⚡", "👑"]

    width: 560
    height: 140

    Picture { anchors.fill: parent; source: "builtin/ribbon" }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        spacing: 12

        Picture { width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter; source: "emoji/" + root.signs[Math.max(0, Math.min(10, root.hand))] }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 220)
            text: Lang.t("POKER_HAND_" + root.hand)
            size: 38
            bold: true
            color: "#3a2206"
            fit: true
        }
    }
}

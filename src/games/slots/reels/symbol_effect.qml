// The mark that a wild, bonus, scatter or jackpot symbol wears, by its kind.
import QtQuick
import Portal.Ui

Node {
    id: root

    property int kind: 0
    readonly property var names: ["WILD", "", "BONUS", "SCATTER", "JACKPOT"]
    readonly property var colours: ["#e0a800", "#000000", "#3fa34d", "#2f8fd8", "#d8343f"]

    width: 112
    height: 30

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: caption.implicitWidth + 20
        height: 28
        radius: 14
        color: root.colours[root.kind] ?? "#000000"
        border.color: Theme.goldLight
        border.width: 2

        Label {
            id: caption
            anchors.centerIn: parent
            size: Theme.textSmall
            bold: true
            text: root.names[root.kind] ?? ""
        }
    }
}

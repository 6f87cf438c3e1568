// The showcase ring: seven cells a side around its play control.
pragma ComponentBehavior: Bound
import QtQuick
import Portal.Ui
import Portal.Slots

MariSlotsMainViewDemo {
    id: demo

    readonly property int step: 78

    implicitWidth: 7 * step + 16
    implicitHeight: implicitWidth

    function cellPosition(i) {
        if (i < 7)
            return Qt.point(i, 0)
        if (i < 12)
            return Qt.point(6, i - 6)
        if (i < 19)
            return Qt.point(18 - i, 6)
        return Qt.point(0, 24 - i)
    }

    Plate { anchors.fill: parent; radius: 26; topColor: "#5c2a10"; bottomColor: "#2a0f08"; lineColor: "#ff7a2f"; lineWidth: 4 }
    Repeater {
        model: 24
        MariSlotsItemViewLayout {
            id: demoCell
            required property int index
            objectName: "demoCell" + demoCell.index
            x: 8 + demo.cellPosition(demoCell.index).x * demo.step
            y: 8 + demo.cellPosition(demoCell.index).y * demo.step
            width: 74
            height: 74
        }
    }
    Button {
        objectName: "demoPlay"
        anchors.centerIn: parent
        width: 220
        height: 84
        kind: "primary"
        text: Lang.t("FRUIT_PLAY")
    }
}

import QtQuick
import Portal.Ui
import Portal.Hub

PotLabelBase {
    id: root

    property alias size: amount.size
    property alias align: amount.align

    color: Theme.gold
    shownIn: amount
    implicitWidth: amount.implicitWidth
    implicitHeight: size * 1.4

    CountingLabel {
        id: amount
        anchors.fill: parent
        color: root.color
        bold: true
        // A pot counts through figures in full at every frame: their pairs of digits are shaped before the first.
        ahead: "0123456789."
    }
}

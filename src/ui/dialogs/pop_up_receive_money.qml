import QtQuick
import Portal.Ui

PopUpReceiveMoney {
    id: root

    width: plate.width
    height: plate.height
    opacity: 0

    // A TextBubble of its own, whose plate hugs whichever label shows the message.
    Panel {
        id: plate

        readonly property Item message: root.counted ? amount : content

        width: message.width + 56
        height: message.height + 24
        radius: Math.min(height / 2, 28)
        lift: 4

        Label {
            id: content
            objectName: "lbContent"
            anchors.centerIn: parent
            visible: !root.counted
            width: Math.min(Math.ceil(implicitWidth), 900)
            size: 34
            color: Theme.gold
            wrap: true
            align: Text.AlignHCenter
        }
        // An amount won comes at every win with figures new to it: their pairs are shaped before the first.
        CountingLabel {
            id: amount
            objectName: "lbAmount"
            anchors.centerIn: parent
            visible: root.counted
            width: Math.ceil(implicitWidth)
            size: 34
            color: Theme.gold
            align: Text.AlignHCenter
            ahead: "+0123456789.,"
        }
    }
}

// Above a card form's face values: the chosen carrier, and the face value's prompt or choice, which takes the room it
// needs while the carrier's name takes the rest.
import QtQuick
import Portal.Ui

Row {
    id: root

    property int lineHeight: 36

    width: 440
    spacing: Theme.gap

    Label { objectName: "cardCarrier"; width: root.width - root.spacing - faceValue.width; height: root.lineHeight; color: Theme.muted; size: 22 }
    Label {
        id: faceValue
        objectName: "cardFaceValue"
        width: Math.min(Math.ceil(implicitWidth), 280)
        height: root.lineHeight
        bold: true
        color: Theme.gold
        size: 22
        align: Text.AlignRight
    }
}

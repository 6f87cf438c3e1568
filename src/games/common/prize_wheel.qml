// The art of a wheel: its sectors in two alternating colours, each with its prize. Put the pointer above it.
import QtQuick
import Portal.Ui
import Portal.Games

PrizeWheel {
    id: root

    property var labels: []
    property color color: Theme.violet
    property color otherColor: Theme.violetDark
    property int textSize: Theme.textSmall
    // Where the labels sit, as a share of the radius.
    property real labelRadius: 0.72

    sectorCount: Math.max(1, labels.length)
    width: 400
    height: width

    Canvas {
        id: sectors
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            const radius = width / 2
            const step = 2 * Math.PI / root.sectorCount
            context.reset()
            for (let i = 0; i < root.sectorCount; ++i) {
                // Clockwise from the pointer at the top, shifted as the offset is.
                const start = -Math.PI / 2 + (i + root.sectorShift - 0.5) * step
                context.beginPath()
                context.moveTo(radius, radius)
                context.arc(radius, radius, radius - 4, start, start + step, false)
                context.closePath()
                context.fillStyle = i % 2 === 0 ? root.color : root.otherColor
                context.fill()
                context.lineWidth = 3
                context.strokeStyle = Theme.goldLine
                context.stroke()
            }
        }
        Connections {
            target: root
            function onShapeChanged() { sectors.requestPaint() }
            function onColorChanged() { sectors.requestPaint() }
        }
    }
    Repeater {
        model: root.labels.map((text, i) => ({
            text: text,
            angle: (i + root.sectorShift) * 360 / root.labels.length,
            radius: root.width / 2 * root.labelRadius,
            centre: root.width / 2,
            size: root.textSize,
            span: root.width * 0.3
        }))
        Label {
            required property var modelData

            x: modelData.centre - width / 2 + modelData.radius * Math.sin(modelData.angle * Math.PI / 180)
            y: modelData.centre - height / 2 - modelData.radius * Math.cos(modelData.angle * Math.PI / 180)
            width: modelData.span
            rotation: modelData.angle
            size: modelData.size
            bold: true
            fit: true
            align: Text.AlignHCenter
            text: modelData.text
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.16
        height: width
        radius: width / 2
        color: Theme.gold
        border.color: Theme.goldDark
        border.width: 4
    }
}

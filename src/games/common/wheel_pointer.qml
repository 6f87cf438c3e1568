// The marker above a wheel that shows which sector it stopped on.
import QtQuick
import Portal.Ui

Item {
    width: 56
    height: 64

    Canvas {
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.beginPath()
            context.moveTo(4, 4)
            context.lineTo(width - 4, 4)
            context.lineTo(width / 2, height - 4)
            context.closePath()
            context.fillStyle = Theme.gold
            context.fill()
            context.lineWidth = 4
            context.strokeStyle = Theme.goldDark
            context.stroke()
        }
    }
}
